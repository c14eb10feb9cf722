#pragma once

#include <string>
#include <utility>
#include <variant>

namespace bagquote {

// Why the register could not do what it was asked, by what a front end does about it: the
// command line's exit code, the window's message.
enum class FaultKind {
    refusedText,    // a customer, contact, note, reason or form text the register does not take
    unknownNumber,  // no quote has the number asked for, or it is no quote number at all
    notARegister,   // the file or database named holds something else
    newerVersion,   // made by a newer bagquote, left as it is
    cannotOpen,     // a folder, file or server that cannot be reached
    readOnly,       // the register may be read but not written
    full,           // the disk or the database is full
    busy,           // another program held the register longer than the timeout
    failed,         // any other failure of the database: input or output, a lost connection
};

// A fault and its message, which names the register and the cause in one line (no password).
struct RegisterFault {
    FaultKind kind = FaultKind::failed;
    std::string message;
};

// A value, or the fault why there is none.
template <class Value>
class Outcome {
public:
    Outcome(Value value) : state_(std::move(value)) {}          // NOLINT: a value is an outcome
    Outcome(RegisterFault fault) : state_(std::move(fault)) {}  // NOLINT: so is a fault

    explicit operator bool() const { return state_.index() == 0; }
    Value& operator*() { return std::get<0>(state_); }
    const Value& operator*() const { return std::get<0>(state_); }
    Value* operator->() { return &std::get<0>(state_); }
    const Value* operator->() const { return &std::get<0>(state_); }
    const RegisterFault& fault() const { return std::get<1>(state_); }

private:
    std::variant<Value, RegisterFault> state_;
};

// What an operation without a value gives: nothing, or its fault.
struct Done {};
using Result = Outcome<Done>;

}  // namespace bagquote
