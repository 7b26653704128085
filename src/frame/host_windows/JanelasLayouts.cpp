/*
 * Opens the layout list and prints one invoice on a pre-printed form, both as modal forms the host
 * can start. The printing path runs strictly in sequence: key typed, page form defined, invoice
 * number read, number confirmed, then printed, and leaving at any step ends it without a message.
 * Exceptions stop here and become an error dialog, so they do not travel on into the host.
 */
#include "src/frame/host_windows/JanelasLayouts.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/printing/layouts/FormularioPapel.h"
#include "src/printing/layouts/ImpressaoLayoutNota.h"
#include "src/printing/layouts/U_LayoutNotaFiscal.h"
#include "src/printing/layouts/U_eDocValidaNumeroNota.h"

#include <QPrintDialog>
#include <QPrinter>

#include <memory>

namespace korva::janelas_hospedeiro {

namespace {

void MostraErro(const std::exception& erro)
{
    // The cast gives null for exceptions from outside the platform library; for those the what()
    // text is shown, read as UTF-8.
    const auto* p = dynamic_cast<const platform::Exception*>(&erro);
    platform::ui::MessageDlg(p ? p->Message() : QString::fromUtf8(erro.what()), platform::ui::mtError,
                             {platform::ui::mbOK});
}

}  // namespace

void AbreGeradorLayouts(void*, bool)
{
    try {
        std::unique_ptr<TF_LayoutNotaFiscal> lista(platform::ui::CreateForm<TF_LayoutNotaFiscal>(nullptr));
        lista->ShowModal();
    } catch (const std::exception& erro) {
        MostraErro(erro);
    }
}

void AbreImpressaoNotaPreImpressa(void*, bool)
{
    try {
        QString chave;
        if (!platform::ui::InputQuery(QStringLiteral("Nota Fiscal"), QStringLiteral("ID da nota fiscal"), chave))
            return;
        bool ok = false;
        // Blank, non-numeric and overflowing text all leave ok false, so the query runs only with
        // a real number.
        const qint64 id = chave.trimmed().toLongLong(&ok);
        if (!ok)
            return;
        impressao::DefineFormularioPersonalizado(QStringLiteral("Custom"), 18, 18);
        platform::db::Query q(&BancoCompartilhado());
        q.SQL().SetText(QStringLiteral("SELECT numero_documento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :ID"));
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        q.Open();
        if (q.IsEmpty())
            return;
        TF_eDocValidaNumeroNota confirma;
        confirma.v_numero_nota = q.Fields(0)->AsFloat();
        // Only mrOk goes on; with any other result the printer object is not even created.
        if (confirma.ShowModal() != platform::ui::mrOk)
            return;
        QPrinter printer(QPrinter::HighResolution);
        impressao::ImprimeNotaEmLayout(id, printer);
    } catch (const std::exception& erro) {
        MostraErro(erro);
    }
}

}  // namespace korva::janelas_hospedeiro
