#pragma once

#include <optional>
#include <string>

namespace kanji {

// What the expression grid needs of its window. All texts are UTF-8.
class ExpressionGridView
{
public:
    virtual ~ExpressionGridView() = default;

    virtual std::string getEntryText() const = 0;
    virtual void setEntryText(const std::string &text) = 0;
    /** Cells are numbered 0 to 61. */
    virtual void setCellText(int cell, const std::string &text) = 0;
    /** On: a white background; off: the window's normal background. */
    virtual void setCellHighlight(int cell, bool on) = 0;
    virtual void setInfoLine(const std::string &text) = 0;
    /** A modal notice with one OK button; returns when it is closed. */
    virtual void showNotice(const std::string &text) = 0;
    /** The clipboard's text: empty when it holds no text, nothing when it cannot be read. */
    virtual std::optional<std::string> clipboardText() const = 0;
};

} // namespace kanji
