/*
 * Parses in two passes: Lines cuts the text at its breaks, then a state machine walks each line
 * one character at a time. Work collects characters into a value, values into a row and rows into
 * the result. The state carries over to the next line only while a quoted value is open, which is
 * how such a value spans several lines.
 */
#include "foundation/data/csv_parser.h"

#include <algorithm>

namespace {

// Quote means a quote was met inside a quoted value; the next character tells whether it closed
// the value or was the first of a pair.
enum class State { LineStart, ValueStart, Value, QuotedValue, Quote };

/// The parser's working state for one parse.
struct Work {
    std::string value;
    CsvRow row;
    CsvRows rows;
    size_t limit;

    void EndValue() {
        // Cells past the limit are dropped, but the value is still cleared so it cannot leak into
        // the next cell.
        if (row.size() < limit) row.push_back(value);
        value.clear();
    }
    void EndRow() {
        rows.push_back(std::move(row));
        row.clear();
    }
};

/// Splits at "\n", "\r" or "\r\n"; a final break starts no further line.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace

CsvRows CsvParser::Parse(std::string_view text) const {
    Work w;
    w.limit = size_t(MaxColumnsToRead > 0 ? MaxColumnsToRead : kDefaultMaxColumns);
    State s = State::LineStart;
    for (std::string_view line : Lines(text)) {
        for (char c : line) {
            const bool quote = c == QuoteCharacter, comma = c == CommaCharacter;
            switch (s) {
                case State::LineStart:
                case State::ValueStart:
                    if (quote) {
                        s = State::QuotedValue;
                    } else if (comma) {
                        // A comma with nothing before it ends an empty cell: ",a" gives "" and
                        // "a".
                        w.EndValue();
                        s = State::ValueStart;
                    } else {
                        w.value += c;
                        s = State::Value;
                    }
                    break;
                case State::Value:
                    if (comma) {
                        w.EndValue();
                        s = State::ValueStart;
                    } else {
                        w.value += c;  // a quote inside an unquoted value stays in it
                    }
                    break;
                case State::QuotedValue:
                    if (quote)
                        s = State::Quote;
                    else
                        w.value += c;
                    break;
                case State::Quote:
                    if (quote) {
                        w.value += QuoteCharacter;
                        s = State::QuotedValue;
                    } else if (comma) {
                        w.EndValue();
                        s = State::ValueStart;
                    } else {
                        // So the text "a"b,c" gives the single cell ab,c.
                        w.value += c;  // the lone quote is dropped and the value stays quoted
                        s = State::QuotedValue;
                    }
                    break;
            }
        }
        // End of the line.
        switch (s) {
            case State::LineStart:
                // Only an empty line ends in this state; it gives a row without cells.
                w.EndRow();
                break;
            case State::ValueStart:
            case State::Value:
            case State::Quote:
                // A trailing comma yields one more empty cell: "a," gives "a" and "".
                w.EndValue();
                w.EndRow();
                s = State::LineStart;
                break;
            case State::QuotedValue:
                // The row stays open and the next line continues the same value.
                w.value += "\r\n";
                break;
        }
    }
    // Something is left here only when the text ends inside an open quote; what was gathered
    // becomes the last cell.
    if (!w.value.empty()) w.EndValue();
    if (!w.row.empty()) w.EndRow();
    if (TrimTrailingEmptyLines) {
        while (!w.rows.empty() && std::all_of(w.rows.back().begin(), w.rows.back().end(),
                                              [](const std::string& cell) { return cell.empty(); }))
            w.rows.pop_back();
    }
    return w.rows;
}
