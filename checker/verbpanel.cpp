/*
 * Runs the verb panel's conjugation: it clears every form result, reads the selection from the
 * check boxes with a greyed box counting as selected, conjugates once, and writes back only
 * selected forms.
 */
#include "checker/verbpanel.h"

namespace kanji {

namespace {

// Valid only for indexes below VerbFormCount, which every loop in run keeps.
VerbForm formAt(std::size_t index)
{
    return static_cast<VerbForm>(index);
}

} // namespace

VerbPanel::VerbPanel(VerbPanelView &view)
    : m_view(view)
{ }

void VerbPanel::run()
{
    for (std::size_t i = 0; i < VerbFormCount; ++i)
        m_view.setFormResult(formAt(i), {});
    VerbFormSet selected;
    for (std::size_t i = 0; i < VerbFormCount; ++i)
        selected[i] = m_view.formBox(formAt(i)) != VerbPanelView::FormBox::Unticked;
    const VerbFormTexts texts = conjugateVerb(m_view.getVerbText(), selected);
    for (std::size_t i = 0; i < VerbFormCount; ++i) {
        if (selected[i])
            m_view.setFormResult(formAt(i), texts[i]);
    }
}

} // namespace kanji
