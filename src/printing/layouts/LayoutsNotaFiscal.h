#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The only writer of korva_fis.layout_nota_fiscal: the layout rows and their
// templates (XML text of platform/report's template format).
namespace korva::impressao {

struct LayoutNotaFiscal {
    qint64 id = 0;
    QString descricao;
    std::optional<QByteArray> modelo;  // nothing until the designer saves one
};

// The list window's statements (its cached updates write through them).
QString SQLListaLayouts();
QString SQLInsereLayout();
QString SQLAtualizaDescricaoLayout();
QString SQLExcluiLayout();

// The layout printed under this description (the first by key when two share it).
std::optional<LayoutNotaFiscal> LayoutPorDescricao(const QString& descricao);
std::optional<LayoutNotaFiscal> LayoutPorId(qint64 id);

// Writes the template of an existing layout in one transaction: a failure
// leaves LAYOUT as it was. A text that is not a template is refused before.
void GravaModeloLayout(qint64 idLayout, const QByteArray& modelo);

}  // namespace korva::impressao
