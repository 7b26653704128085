#pragma once

#include "platform/report/ReportTemplate.h"

#include <QString>
#include <QStringList>

// What the designer "Gerador de Relatórios" does to a layout's template,
// apart from its window: bands and elements added, moved, resized and
// deleted, their properties, the pipelines' fields, and the save on close.
// It holds no transaction: the save is one transaction of its own.
namespace korva::impressao {

class EdicaoModeloLayout {
public:
    // The template stored for the layout, or an empty one when it has none.
    explicit EdicaoModeloLayout(qint64 idLayout);

    const platform::report::tmpl::TemplateSpec& Modelo() const { return modelo_; }
    bool Modificado() const { return modificado_; }
    qint64 IdLayout() const { return idLayout_; }

    void DefinePagina(double larguraMm, double alturaMm, const QMarginsF& margensMm);
    // Adds the band (or gives back the one of that kind) reading `pipeline`.
    int AdicionaBanda(platform::report::tmpl::BandKind tipo, const QString& pipeline, double alturaMm);
    void DefineBanda(int banda, double alturaMm, const QString& pipeline);
    void ExcluiBanda(int banda);

    int AdicionaElemento(int banda, const platform::report::tmpl::ElementSpec& elemento);
    void MoveElemento(int banda, int elemento, double dxMm, double dyMm);
    void RedimensionaElemento(int banda, int elemento, double larguraMm, double alturaMm);
    void AlteraElemento(int banda, int elemento, const platform::report::tmpl::ElementSpec& propriedades);
    void ExcluiElemento(int banda, int elemento);

    // Writes the template (one transaction); afterwards it counts as unchanged.
    void Grava();

private:
    platform::report::tmpl::ElementSpec& Elemento(int banda, int elemento);
    platform::report::tmpl::BandSpec& Banda(int banda);

    qint64 idLayout_;
    platform::report::tmpl::TemplateSpec modelo_;
    bool modificado_ = false;
};

// The fields a pipeline offers, as its query names them.
QStringList CamposDoPipeline(const QString& pipeline);

}  // namespace korva::impressao
