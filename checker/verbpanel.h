#pragma once

#include "checker/verbconjugation.h"

#include <string>

namespace kanji {

// What the verb panel needs of its window: the verb box, a check box and a
// result label for each form. All texts are UTF-8.
class VerbPanelView
{
public:
    /** A form's check box: a greyed box is neither ticked nor unticked. */
    enum class FormBox { Unticked, Ticked, Greyed };

    virtual ~VerbPanelView() = default;

    virtual std::string getVerbText() const = 0;
    virtual FormBox formBox(VerbForm form) const = 0;
    virtual void setFormResult(VerbForm form, const std::string &text) = 0;
};

// The verb panel's "RUN": conjugates the verb box into the forms whose boxes
// are not unticked.
class VerbPanel
{
public:
    explicit VerbPanel(VerbPanelView &view);

    /**
     * Empties every result first, then writes the conjugation of each selected
     * form, in form order; a greyed box counts as ticked, an unticked form stays
     * empty.
     */
    void run();

private:
    VerbPanelView &m_view;
};

} // namespace kanji
