#pragma once

#include <QWidget>

#include <array>
#include <cstddef>

#include "layout/form_table.h"

namespace bagquote {

// The window's controls by their ids, as the builder made them from the form table.
class ControlsById {
public:
    void add(ControlId id, QWidget& control) { controls_[index(id)] = &control; }

    // The control of that id as the type it was made; ends the program with a message when it is
    // missing or of another type, in every build type: a form that lacks a control cannot work.
    template <typename Control = QWidget>
    Control& get(ControlId id) const {
        auto* control = qobject_cast<Control*>(controls_[index(id)]);
        if (control == nullptr) failMissing(id);
        return *control;
    }

private:
    static std::size_t index(ControlId id) { return static_cast<std::size_t>(id); }
    [[noreturn]] static void failMissing(ControlId id);

    std::array<QWidget*, kControlCount> controls_{};
};

}  // namespace bagquote
