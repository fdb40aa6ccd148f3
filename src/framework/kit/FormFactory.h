#pragma once

#include <utility>

namespace framework {

// Forms of the library are made and freed through these two, so that their creation
// and destruction handlers run on the complete object (a descendant's overrides
// included), which a constructor or destructor cannot do:
//   auto *form = framework::createForm<TF_Foo>(parent);   // owned by parent, or by the
//   ...                                                   // caller when parent is null
//   framework::releaseForm(form);
template <typename Form, typename... Args>
Form *createForm(Args &&...args)
{
    auto *form = new Form(std::forward<Args>(args)...);
    form->runFormCreate();
    return form;
}

template <typename Form>
void releaseForm(Form *form)
{
    if (!form)
        return;
    form->runFormDestroy();
    delete form;
}

// A form owned by a scope.
template <typename Form>
struct FormReleaser
{
    void operator()(Form *form) const { releaseForm(form); }
};

} // namespace framework
