/*
 * Runs the print actions of an incoming-invoice list: the invoice itself, the single-invoice
 * report and the materials receipt. An action returns at once when the list has no invoice;
 * otherwise it disables its button and hands the ListaImpressa to the registered print interface.
 * ListaImpressa keeps references to the list's own dataset, header and property id, so what a
 * print routine changes through it changes the list, and the list must outlive it.
 */
#include "src/invoice_entry/ImpressaoListaNotaEntrada.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "src/invoice_entry/CabecalhoNotaEntrada.h"
#include "src/invoice_entry/ImpressaoNFeEntrada.h"

#include <QScopeGuard>
#include <QToolButton>

namespace korva::nota_entrada {

namespace {

// One print at a time: the button comes back however the work ends.
template <class Trabalho>
void ComBotaoDesligado(QToolButton* botao, Trabalho&& trabalho)
{
    if (botao)
        botao->setEnabled(false);
    // The guard fires on a normal end, on an early return inside the work and on an exception. The
    // button has to exist until then; null means there is none to switch.
    const auto religa = qScopeGuard([botao] {
        if (botao)
            botao->setEnabled(true);
    });
    trabalho();
}

}  // namespace

platform::db::DataSet& ListaImpressa::Q_Nota_Entrada() { return m_.notas; }

bool ListaImpressa::TemNota() const { return m_.notas.Active() && !m_.notas.IsEmpty(); }

void ListaImpressa::GravaNota()
{
    try {
        m_.cabecalho.Grava();
    } catch (...) {
        // The row shows its saved values again.
        m_.notas.Cancel();
        // Cancel drops only the edit in progress; a row already posted to the cache still has to
        // be taken back.
        if (m_.notas.UpdatesPending())
            m_.notas.CancelUpdates();
        throw;
    }
}

QString AvisoCategoriaSemNFe(const QString& Categoria)
{
    return QStringLiteral("Não foi possível gerar o arquivo NF-e!\n"
                          "A opção Imprime notas do cadastro de Categoria de nota de entrada, codigo %1, deve ser "
                          "marcada.")
        .arg(Categoria);
}

void ImprimeNota(ListaImpressa& Lista, int UtilizaNfe, int TipoAmbiente, QToolButton* Botao)
{
    if (!Lista.TemNota())
        return;
    ComBotaoDesligado(Botao, [&] {
        auto& impressao = korva::impressao::ImpressaoNotasEntradaRegistrada();
        if (!impressao.ConfirmaImpressao(Lista))
            return;
        platform::db::DataSet& nota = Lista.Q_Nota_Entrada();
        if (UtilizaNfe == 1) {
            if (nota.FieldByName("IMPRIME_NOTA")->AsInteger() == 1)
                GeraNFeDaNotaEntrada(Lista.Janela(), nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->AsLargeInt());
            else
                platform::ui::MessageDlg(AvisoCategoriaSemNFe(nota.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->AsString()),
                                         platform::ui::mtWarning, platform::ui::mbOK);
        }
        // With UtilizaNfe 1 and TipoAmbiente 2 both steps run, even after the warning above. With
        // UtilizaNfe 1 and another environment this one is skipped, and with 0 it is the only one.
        if (UtilizaNfe == 0 || (UtilizaNfe == 1 && TipoAmbiente == 2))
            impressao.ImprimeNaRotinaConfigurada(Lista);
    });
}

void RelatorioNotaUnica(ListaImpressa& Lista, QToolButton* Botao)
{
    if (!Lista.TemNota())
        return;
    ComBotaoDesligado(Botao, [&] { korva::impressao::ImpressaoNotasEntradaRegistrada().RelatorioNotaEntradaUnica(Lista); });
}

void ReciboMateriais(ListaImpressa& Lista, QToolButton* Botao)
{
    if (!Lista.TemNota())
        return;
    ComBotaoDesligado(Botao, [&] { korva::impressao::ImpressaoNotasEntradaRegistrada().ReciboMateriais(Lista); });
}

}  // namespace korva::nota_entrada
