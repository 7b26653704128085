#pragma once

#include <QChar>
#include <QVariant>

namespace platform::db {
class Query;
}

namespace korva::nota_entrada {

// What the tabs of the detail window that keep rows of their own (referenced
// documents, attachments) ask of the window.
class DetalheDasAbas {
public:
    virtual ~DetalheDasAbas() = default;
    // The header of the invoice shown (the list's query).
    virtual platform::db::Query& CabecalhoNota() const = 0;
    // When the header is being edited, saves it and puts it back into edit
    // state, so the tab's rows always belong to a stored invoice.
    virtual void GravaAntesDaAba() = 0;
};

}  // namespace korva::nota_entrada
