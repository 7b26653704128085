/*
 * Edits a layout's template in memory and writes it back whole as XML on request. The constructor
 * loads the stored template, the editing methods change it and mark it as modified, and Grava
 * stores it and clears the mark. Bands and elements are addressed by index, checked in Banda and
 * Elemento; inserting or deleting one shifts those after it, so indexes held by a caller must be
 * taken anew. CamposDoPipeline stands apart from the class and asks the database for the column
 * names of a data set.
 */
#include "src/printing/layouts/EdicaoModeloLayout.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/printing/layouts/ImpressaoLayoutNota.h"
#include "src/printing/layouts/LayoutsNotaFiscal.h"

#include <algorithm>

namespace korva::impressao {

namespace tmpl = platform::report::tmpl;

EdicaoModeloLayout::EdicaoModeloLayout(qint64 idLayout) : idLayout_(idLayout)
{
    const auto layout = LayoutPorId(idLayout);
    if (!layout)
        throw platform::Exception(QStringLiteral("O layout %1 não existe.").arg(idLayout));
    // LeModeloLayout raises an error for a template naming an unknown pipeline, so such a layout
    // cannot be opened for editing.
    if (layout->modelo)
        modelo_ = LeModeloLayout(*layout->modelo);
}

// The reference points into modelo_.bands and must not be kept across the insertion or deletion of
// a band.
tmpl::BandSpec& EdicaoModeloLayout::Banda(int banda)
{
    if (banda < 0 || banda >= static_cast<int>(modelo_.bands.size()))
        throw platform::Exception(QStringLiteral("Banda inexistente no modelo."));
    return modelo_.bands[banda];
}

tmpl::ElementSpec& EdicaoModeloLayout::Elemento(int banda, int elemento)
{
    // The band is checked first, so a wrong band index is reported as such and not as a missing
    // element.
    tmpl::BandSpec& b = Banda(banda);
    if (elemento < 0 || elemento >= static_cast<int>(b.elements.size()))
        throw platform::Exception(QStringLiteral("Elemento inexistente na banda."));
    return b.elements[elemento];
}

void EdicaoModeloLayout::DefinePagina(double larguraMm, double alturaMm, const QMarginsF& margensMm)
{
    // Checked before any assignment: a refused size leaves the template and its modified mark
    // untouched.
    if (larguraMm <= 0 || alturaMm <= 0)
        throw platform::Exception(QStringLiteral("A página precisa de largura e altura."));
    modelo_.widthMm = larguraMm;
    modelo_.heightMm = alturaMm;
    modelo_.marginsMm = margensMm;
    modificado_ = true;
}

int EdicaoModeloLayout::AdicionaBanda(tmpl::BandKind tipo, const QString& pipeline, double alturaMm)
{
    // One band per kind: an existing one is returned with its own pipeline and height, ignoring
    // the arguments, and the template is not marked as modified.
    for (std::size_t i = 0; i < modelo_.bands.size(); ++i)
        if (modelo_.bands[i].kind == tipo)
            return static_cast<int>(i);
    tmpl::BandSpec banda;
    banda.kind = tipo;
    banda.pipeline = pipeline;
    banda.height = alturaMm;
    // Bands are kept in the order they print.
    const auto depois = std::find_if(modelo_.bands.begin(), modelo_.bands.end(),
                                     [tipo](const tmpl::BandSpec& b) { return b.kind > tipo; });
    // Inserted before the first band of a higher kind, or at the end when there is none. With
    // kinds 0, 2 and 4, adding 3 returns index 2 and the band of kind 4 moves to index 3.
    const auto posicao = modelo_.bands.insert(depois, banda);
    modificado_ = true;
    return static_cast<int>(posicao - modelo_.bands.begin());
}

void EdicaoModeloLayout::DefineBanda(int banda, double alturaMm, const QString& pipeline)
{
    tmpl::BandSpec& b = Banda(banda);
    b.height = std::max(0.0, alturaMm);
    b.pipeline = pipeline;
    modificado_ = true;
}

void EdicaoModeloLayout::ExcluiBanda(int banda)
{
    // Called for its range check alone; erasing at an index outside the list would be undefined
    // behaviour.
    Banda(banda);
    modelo_.bands.erase(modelo_.bands.begin() + banda);
    modificado_ = true;
}

int EdicaoModeloLayout::AdicionaElemento(int banda, const tmpl::ElementSpec& elemento)
{
    tmpl::BandSpec& b = Banda(banda);
    b.elements.push_back(elemento);
    modificado_ = true;
    return static_cast<int>(b.elements.size()) - 1;
}

// The shift is relative and the cut at zero is not remembered: from left 3, a dx of -5 gives 0,
// and a following +5 gives 5, not 3.
void EdicaoModeloLayout::MoveElemento(int banda, int elemento, double dxMm, double dyMm)
{
    tmpl::ElementSpec& e = Elemento(banda, elemento);
    // An element stays on the page: it cannot be moved past the band's top left.
    e.left = std::max(0.0, e.left + dxMm);
    e.top = std::max(0.0, e.top + dyMm);
    modificado_ = true;
}

void EdicaoModeloLayout::RedimensionaElemento(int banda, int elemento, double larguraMm, double alturaMm)
{
    tmpl::ElementSpec& e = Elemento(banda, elemento);
    // A negative size, as when an edge is dragged past the opposite one, becomes 0.
    e.width = std::max(0.0, larguraMm);
    e.height = std::max(0.0, alturaMm);
    modificado_ = true;
}

// Replaces the whole element, position, size and pipeline included, so the caller should start
// from a copy of the current one and change what it needs.
void EdicaoModeloLayout::AlteraElemento(int banda, int elemento, const tmpl::ElementSpec& propriedades)
{
    Elemento(banda, elemento) = propriedades;
    modificado_ = true;
}

void EdicaoModeloLayout::ExcluiElemento(int banda, int elemento)
{
    // Only the check of both indexes is wanted here, ahead of the erase.
    Elemento(banda, elemento);
    tmpl::BandSpec& b = Banda(banda);
    b.elements.erase(b.elements.begin() + elemento);
    modificado_ = true;
}

void EdicaoModeloLayout::Grava()
{
    GravaModeloLayout(idLayout_, tmpl::ToXml(modelo_));
    // Reached only when the write succeeded; if it throws, the changes still count as unsaved.
    modificado_ = false;
}

QStringList CamposDoPipeline(const QString& pipeline)
{
    const korva::edoc::ConsultaImpressaoEDoc consulta = ConsultaDoPipeline(pipeline);
    platform::db::Query q(&korva::BancoCompartilhado());
    // The query's columns without its rows: its parameters stay null.
    q.SQL().SetText(QStringLiteral("SELECT * FROM (") + consulta.sql + QStringLiteral(") campos WHERE false"));
    // Each parameter gets its declared type but no value, which is enough for the query to be
    // opened and describe its columns.
    for (const auto& [nome, tipo] : consulta.parametros)
        q.ParamByName(nome)->SetDataType(static_cast<platform::db::FieldType>(tipo));
    q.Open();
    QStringList campos;
    for (int i = 0; i < q.FieldCount(); ++i)
        campos << q.Fields(i)->FieldName();
    return campos;
}

}  // namespace korva::impressao
