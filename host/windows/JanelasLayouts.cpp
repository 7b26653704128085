/*
 * Opens the layout designer on a layout named by the user, and prints an invoice through its
 * layout once the number is confirmed. Each entry point wraps its whole body in a try block, so a
 * standard exception ends in a message box instead of reaching the caller.
 */
#include "host/windows/JanelasLayouts.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/printing/layouts/FormularioPapel.h"
#include "src/printing/layouts/ImpressaoLayoutNota.h"
#include "src/printing/layouts/LayoutsNotaFiscal.h"
#include "src/printing/layouts/U_GeradorRelatorios.h"
#include "src/printing/layouts/U_eDocValidaNumeroNota.h"

#include <QPrintDialog>
#include <QPrinter>

namespace korva::janelas_hospedeiro {

namespace {

void MostraErro(const std::exception& erro)
{
    // Platform exceptions carry their text as a QString; for others, what() is read as UTF-8 to
    // keep accents.
    const auto* p = dynamic_cast<const platform::Exception*>(&erro);
    platform::ui::MessageDlg(p ? p->Message() : QString::fromUtf8(erro.what()), platform::ui::mtError,
                             {platform::ui::mbOK});
}

// The layout of the description, inserted first when there is none.
qint64 LayoutDaDescricao(const QString& descricao)
{
    if (const auto layout = impressao::LayoutPorDescricao(descricao))
        return layout->id;
    // Commit comes after the insert, so a failing insert leaves by exception without reaching it.
    // The number drawn from the sequence is not given back, so gaps in the ids are normal.
    platform::db::Transaction transacao(BancoCompartilhado());
    platform::db::Query q(&BancoCompartilhado());
    q.SQL().SetText(QStringLiteral("SELECT nextval('korva_fis.sq_layout_nota_fiscal')"));
    q.Open();
    // Drawn before the insert, so the id can be returned without reading the new row back.
    const qint64 id = q.Fields(0)->AsLargeInt();
    platform::db::Query insere(&BancoCompartilhado());
    insere.SQL().SetText(impressao::SQLInsereLayout());
    insere.ParamByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))->SetAsInteger(id);
    insere.ParamByName(QStringLiteral("DESCRICAO"))->SetAsString(descricao);
    insere.ExecSQL();
    transacao.Commit();
    return id;
}

}  // namespace

void AbreGeradorLayouts(void*, bool)
{
    try {
        QString descricao;
        if (!platform::ui::InputQuery(QStringLiteral("Layout Nota Fiscal"), QStringLiteral("Descrição"), descricao))
            return;
        // Normalized before the lookup, so " nota a " and "NOTA A" reach the same layout instead
        // of creating two.
        descricao = descricao.trimmed().toUpper().left(40);
        if (descricao.isEmpty()) {
            platform::ui::MessageDlg(QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!"),
                                     platform::ui::mtError, {platform::ui::mbOK});
            return;
        }
        // A new layout is already committed when the designer opens, so closing the window without
        // changes still leaves it stored.
        TF_GeradorRelatorios designer(LayoutDaDescricao(descricao));
        designer.ShowModal();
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
        const qint64 id = chave.trimmed().toLongLong(&ok);
        // Text that is no number ends silently. Zero or a negative id passes here and ends at the
        // empty query below.
        if (!ok)
            return;
        // Set before the printer object is built further down; this happens even when the invoice
        // is then not found or not confirmed.
        impressao::DefineFormularioPersonalizado(QStringLiteral("Custom"), 18, 18);
        platform::db::Query q(&BancoCompartilhado());
        q.SQL().SetText(QStringLiteral("SELECT numero_documento FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = :ID"));
        q.ParamByName(QStringLiteral("ID"))->SetAsInteger(id);
        q.Open();
        if (q.IsEmpty())
            return;
        TF_eDocValidaNumeroNota confirma;
        confirma.v_numero_nota = q.Fields(0)->AsFloat();
        // The dialog starts from the stored number, and nothing is printed unless it closes with
        // mrOk.
        if (confirma.ShowModal() != platform::ui::mrOk)
            return;
        QPrinter printer(QPrinter::HighResolution);
        impressao::ImprimeNotaEmLayout(id, printer);
    } catch (const std::exception& erro) {
        MostraErro(erro);
    }
}

}  // namespace korva::janelas_hospedeiro
