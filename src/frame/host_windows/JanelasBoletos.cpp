/*
 * Asks the user for invoice numbers or a title key and hands the result to a boleto form that
 * lives only for that call. The two invoice entries share ListaNotas, which fills an IN-clause
 * list under the key the caller names; the form is created only once that list has something in
 * it, and the list is emptied after the form has run. The title entries parse a single key and
 * work on that title alone. All of them except the settings window run inside SemAbortoSilencioso.
 */
#include "src/frame/host_windows/JanelasBoletos.h"

#include "host/host_api.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/printing/BoletosArmazenados.h"
#include "src/printing/ConsultasBoleto.h"
#include "src/printing/U_EdocImpressaoBoleto.h"
#include "src/printing/U_Rel_DivergenciaHomologacao.h"
#include "src/printing/plugboleto/U_ConfiguracaoPlugBoleto.h"

#include <QRegularExpression>

#include <memory>
#include <type_traits>

namespace korva::janelas_hospedeiro {

namespace {

// The keys of the outgoing invoices whose numbers the user typed (separated
// by commas or blanks); false when the user gave up or nothing matched.
bool ListaNotas(int chave)
{
    QString numeros;
    if (!platform::ui::InputQuery(QStringLiteral("Notas de Saída"), QStringLiteral("Números das notas (separados por vírgula)"), numeros))
        return false;
    // Emptied before the loop, so keys left by an earlier run don't join this selection. A
    // cancelled prompt has already returned and leaves the list untouched.
    LimpaClausulaIn(chave);
    int encontradas = 0;
    // A run of commas, semicolons and blanks is one separator: "101, 102;;103" gives 101, 102 and
    // 103. A blank answer gives no pieces and ends in the warning below.
    for (const QString& numero : numeros.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts)) {
        bool ok = false;
        // A piece that isn't a whole number, such as "12a", is passed over without a message; the
        // other pieces still count.
        const qint64 valor = numero.toLongLong(&ok);
        if (!ok)
            continue;
        platform::db::Query q(&BancoCompartilhado());
        q.SQL().SetText(QStringLiteral("SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE nota_saida = :NOTA"));
        q.ParamByName(QStringLiteral("NOTA"))->SetAsInteger(valor);
        q.Open();
        // The query filters by number alone, so one number may bring several invoices, and the key
        // of each is added. The counter follows rows, not typed numbers: one number with two rows
        // gives 2.
        for (q.First(); !q.Eof(); q.Next()) {
            InsereClausulaIn(chave, q.Fields(0)->AsLargeInt());
            ++encontradas;
        }
    }
    if (encontradas == 0)
        platform::ui::MessageDlg(QStringLiteral("Nenhuma nota de saída encontrada."), platform::ui::mtWarning, {platform::ui::mbOK});
    return encontradas > 0;
}

// Runs f and ends an EAbort here; other exceptions go on to the caller. A return inside the lambda
// passed as f leaves only the lambda.
template <class F>
void SemAbortoSilencioso(F&& f)
{
    try {
        f();
    } catch (const platform::EAbort&) {
        // The run showed its own message.
    }
}

}  // namespace

void AbreBoletosNotasSaida(void*, bool)
{
    SemAbortoSilencioso([] {
        if (!ListaNotas(impressao::kListaNotasBoleto))
            return;
        std::unique_ptr<TF_eDocImpressaoBoleto> f(platform::ui::CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        f->SetEnviaBoletoApenasSeNaoExistir(0);
        f->GerenciarGeracaoBoleto(impressao::TOperacaoBoleto::opVisualizar, true, false);
        // Cleared after the form's run, not before it, because the form works from these keys.
        LimpaClausulaIn(impressao::kListaNotasBoleto);
    });
}

void AbreDuplicatasNotasSaida(void*, bool)
{
    SemAbortoSilencioso([] {
        // Duplicates have a list key of their own, so this selection and the boleto one don't
        // overwrite each other.
        if (!ListaNotas(impressao::kListaNotasDuplicata))
            return;
        std::unique_ptr<TF_eDocImpressaoBoleto> f(platform::ui::CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        f->VisualizaDuplicatas();
        LimpaClausulaIn(impressao::kListaNotasDuplicata);
    });
}

void AbreBoletoTituloReceber(void*, bool)
{
    SemAbortoSilencioso([] {
        QString chave;
        if (!platform::ui::InputQuery(QStringLiteral("Títulos a Receber"), QStringLiteral("Chave do título"), chave))
            return;
        bool ok = false;
        // Trimmed first, so " 123 " reads as 123. Blank or non-numeric text raises the exception
        // below, which quotes the text as it was typed.
        const qint64 titulo = chave.trimmed().toLongLong(&ok);
        if (!ok)
            throw platform::Exception(QStringLiteral("Chave de título inválida: \"%1\".").arg(chave));
        // Declared outside the try below because VDivergenciaHomologacao is read from this form
        // after GerarBoleto has thrown.
        std::unique_ptr<TF_eDocImpressaoBoleto> f(platform::ui::CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        f->ImpressaoBoletoPelaTelaTituloReceber = true;
        f->Imprimir = 0;
        // The stored boleto when there is one with its file; otherwise it is made now.
        if (impressao::ExisteBoletoGerado(titulo) && f->ImprimeBoletoGerado(titulo, true))
            return;
        // Reached when no boleto is stored, or when ImprimeBoletoGerado returned false. The list
        // is emptied first so that it holds just this title.
        LimpaClausulaIn(impressao::kListaTitulosBoleto);
        InsereClausulaIn(impressao::kListaTitulosBoleto, titulo);
        try {
            f->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate::currentDate(), QString(), false, false, false);
        } catch (const platform::Exception& erro) {
            // The failure path needs its own clearing, since both the rethrow and the return below
            // skip the one at the end.
            LimpaClausulaIn(impressao::kListaTitulosBoleto);
            if (!f->VDivergenciaHomologacao)
                throw;
            // A homologated configuration that changed: the refusal, then what changed.
            platform::ui::MessageDlg(QString::fromUtf8(erro.what()), platform::ui::mtError, {platform::ui::mbOK});
            std::unique_ptr<TF_Rel_DivergenciaHomologacao> relatorio(
                platform::ui::CreateForm<TF_Rel_DivergenciaHomologacao>(nullptr));
            relatorio->Pr_ImprimeDivergenciaHomologacao();
            return;
        }
        LimpaClausulaIn(impressao::kListaTitulosBoleto);
    });
}

void AbreBoletoTituloEmail(void*, bool)
{
    SemAbortoSilencioso([] {
        QString chave;
        if (!platform::ui::InputQuery(QStringLiteral("Boleto por e-mail"), QStringLiteral("Título a receber (chave):"), chave))
            return;
        bool ok = false;
        const qint64 titulo = chave.trimmed().toLongLong(&ok);
        // Zero and negative keys are refused here together with text that isn't a number.
        if (!ok || titulo <= 0)
            throw platform::Exception(QStringLiteral("Chave de título inválida: \"%1\".").arg(chave));
        std::unique_ptr<TF_eDocImpressaoBoleto> f(platform::ui::CreateForm<TF_eDocImpressaoBoleto>(nullptr));
        f->ImpressaoBoletoPelaTelaTituloReceber = true;
        // Only the returned value chooses between the two boxes; an exception from the call shows
        // neither and leaves through SemAbortoSilencioso.
        if (f->GerarNotificacaoEnvioBoleto(titulo, true))
            platform::ui::MessageDlg(QStringLiteral("Notificação de Envio de E-mail gerado com sucesso!"),
                                     platform::ui::mtInformation, {platform::ui::mbOK});
        else
            platform::ui::MessageDlg(QStringLiteral("Falha ao gerar Notificação de Envio de E-mail."), platform::ui::mtError,
                                     {platform::ui::mbOK});
    });
}

void AbreConfiguracaoServicoBoletos(void*, bool)
{
    std::unique_ptr<TF_ConfiguracaoPlugBoleto> janela(platform::ui::CreateForm<TF_ConfiguracaoPlugBoleto>(nullptr));
    janela->ShowModal();
}

// The host calls these through FormExportFn, so a changed signature has to stop the build. That
// type is also why each entry takes two parameters it leaves unnamed.
static_assert(std::is_same_v<decltype(&AbreBoletosNotasSaida), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreBoletoTituloEmail), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreDuplicatasNotasSaida), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreBoletoTituloReceber), korva::host::FormExportFn>);
static_assert(std::is_same_v<decltype(&AbreConfiguracaoServicoBoletos), korva::host::FormExportFn>);

}  // namespace korva::janelas_hospedeiro
