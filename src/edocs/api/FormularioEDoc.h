#pragma once

#include "platform/core/Exceptions.h"

#include <QList>
#include <QPair>
#include <QString>

// What the printing and integration subsystems read of, or ask of, the open
// e-document form. When no form is registered an empty one answers: it does
// not exist, shows nothing, and its print calls refuse.
namespace korva::edoc {

// A print query of the form: its SQL and its parameters' names and types
// (platform::db::FieldType as an integer).
struct ConsultaImpressaoEDoc {
    QString sql;
    QList<QPair<QString, int>> parametros;
};

class FormularioEDoc {
public:
    virtual ~FormularioEDoc() = default;
    // The global instance exists.
    virtual bool Existe() const = 0;
    virtual bool Showing() const = 0;
    // Whether its NF-e or NFS-e page is the page shown.
    virtual bool TabSheetNFeVisivel() const = 0;
    virtual bool TabSheetNFSeVisivel() const = 0;
    // One line in the form's log, in the colour given as 0xRRGGBB (bold unless black).
    virtual void exibirLog(const QString& texto, unsigned int corRgb) = 0;
    // Freight letters and the trips' fuel supply of the selected CT-e: printed or previewed.
    virtual void imprimeCartaFrete(bool p_imprimir) = 0;
    virtual void previewAbastecimentoViagem(bool p_imprimir) = 0;
    // The invoice header and item queries of the pre-printed layouts (parameter "id_nota_fiscal").
    virtual ConsultaImpressaoEDoc Q_NotaFiscal() const = 0;
    virtual ConsultaImpressaoEDoc Q_ItemNota() const = 0;
};

// Colours of the log lines.
inline constexpr unsigned int kCorLogPreto = 0x000000;
inline constexpr unsigned int kCorLogVerde = 0x008000;
inline constexpr unsigned int kCorLogVermelho = 0xFF0000;

// No e-document form open.
class FormularioEDocVazio final : public FormularioEDoc {
public:
    bool Existe() const override { return false; }
    bool Showing() const override { return false; }
    bool TabSheetNFeVisivel() const override { return false; }
    bool TabSheetNFSeVisivel() const override { return false; }
    void exibirLog(const QString&, unsigned int) override {}
    void imprimeCartaFrete(bool) override { Recusa(); }
    void previewAbastecimentoViagem(bool) override { Recusa(); }
    ConsultaImpressaoEDoc Q_NotaFiscal() const override { Recusa(); }
    ConsultaImpressaoEDoc Q_ItemNota() const override { Recusa(); }

private:
    [[noreturn]] static void Recusa()
    {
        throw platform::Exception(QStringLiteral("O formulário de documentos eletrônicos não está aberto."));
    }
};

namespace registro {
inline FormularioEDoc* formulario = nullptr;
}

inline void RegistraFormularioEDoc(FormularioEDoc* formulario) { registro::formulario = formulario; }

// The registered form, or the empty one.
inline FormularioEDoc& FormularioEDocRegistrado()
{
    static FormularioEDocVazio vazio;
    return registro::formulario ? *registro::formulario : vazio;
}

}  // namespace korva::edoc
