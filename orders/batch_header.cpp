/*
 * Reads the first record of a batch file as its header, turns each column name into UTF-8 and
 * looks it up as a form setting. A name that finds no setting becomes a column copied through,
 * unless it is near a known name; that stops the reading with a suggestion. Returns the first
 * problem as a message, or none once the header holds every column.
 */
#include "orders/batch_header.h"

namespace bagquote {

std::optional<std::string> readBatchHeader(CsvReader& csv, TextConverter& converter,
                                           BatchHeader& header) {
    CsvRecord record;
    if (!csv.next(record)) return "the batch file is empty: it needs a header row";
    header.line = record.line;
    const std::string line = "line " + std::to_string(record.line) + ": ";
    if (!record.error.empty()) return line + record.error;
    for (const std::string& field : record.fields) {
        std::string name;
        if (!converter.toUtf8(field, name)) return line + "a column name is not valid text";
        const std::optional<FormSetting> setting = findColumnSetting(name);
        if (!setting) {
            if (const auto near = findNearColumnName(name)) {
                return "unknown column \"" + name + "\" (did you mean " + std::string(*near) + "?)";
            }
        }
        // Two columns repeat when they have the same text or find the same setting, so two
        // spellings of one setting clash; copied-through columns clash only on exact text.
        for (std::size_t earlier = 0; earlier < header.names.size(); ++earlier) {
            const bool sameSetting = setting && header.settings[earlier] &&
                                     header.settings[earlier]->name == setting->name;
            if (sameSetting || header.names[earlier] == name) {
                return "the column \"" + name + "\" appears twice";
            }
        }
        header.names.push_back(name);
        header.settings.push_back(setting);
    }
    return std::nullopt;
}

}  // namespace bagquote
