// What an edit box tells its delegate, in this order over one editing: the editing began (the keyboard is
// the box's), the text changed (after each change, with the new text), the editing ended (the box gave the
// keyboard up), and, when the return key ended it, return. The delegate may call `setText` from
// `editBoxTextChanged`: the new text takes effect and does not call back again. All default to nothing.
#pragma once

#include <string>

namespace engine {

class EditBox;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox*) {}
    virtual void editBoxEditingDidEnd(EditBox*) {}
    virtual void editBoxTextChanged(EditBox*, const std::string&) {}
    virtual void editBoxReturn(EditBox*) {}
};

} // namespace engine
