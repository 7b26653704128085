// Freight letters of the selected CT-e: the window's side of the printing.
#include "src/edocs/U_eDoc.h"

#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/edocs/cte_impressao/EmissoesCartaFrete.h"
#include "src/edocs/cte_impressao/ImpressaoCartaFrete.h"
#include "src/edocs/cte_impressao/RelatorioCartaFrete.h"
#include "src/edocs/cte_impressao/SQLCartaFrete.h"
#include "src/edocs/cte_impressao/U_ReimpressaoCartaFrete.h"
#include "src/foundation/data/U_DataModule_Library.h"

namespace ci = korva::edoc::cte_impressao;

namespace {

// Connects the freight letter printing to this window: ci::ImpressaoCartaFrete drives the run
// through the PassosCartaFrete interface, and this class answers with the window's buttons,
// selection, dialogs and report output. imprimeCartaFrete builds one adapter per run, so its state
// does not pass from one printing to the next. Selecao has to come before Emite, because it leaves
// behind the CT-e that decides on the header.
class PassosDaJanela : public ci::PassosCartaFrete {
public:
    explicit PassosDaJanela(TF_eDoc& janela) : janela_(janela) {}

    void HabilitaBotoes(bool habilita) override { janela_.habilitaBotoes(habilita, false); }
    // Walks the whole selection, leaving its cursor at the end, and checks for each CT-e whether a
    // letter was already printed. Ids 10, 12 and 15 leave ultimoCTe_ at 15; an empty selection
    // leaves it unchanged.
    QList<ci::CTeParaCartaFrete> Selecao() override
    {
        QList<ci::CTeParaCartaFrete> selecao;
        platform::db::Query& q = janela_.selecionarCTe();
        for (q.First(); !q.Eof(); q.Next()) {
            const qint64 id = q.FieldByName(QStringLiteral("ID_CTE"))->AsLargeInt();
            selecao << ci::CTeParaCartaFrete{id, q.FieldByName(QStringLiteral("NUMERO_DOCUMENTO"))->AsLargeInt(),
                                             q.FieldByName(QStringLiteral("SITUACAO"))->AsString(),
                                             int(q.FieldByName(QStringLiteral("FORMA_EMISSAO"))->AsInteger()),
                                             ci::CTeComCartaImpressa(Data_Base(), id)};
            ultimoCTe_ = id;
        }
        return selecao;
    }
    void Aviso(const QString& texto) override
    {
        platform::ui::MessageDlg(texto, platform::ui::mtWarning, platform::ui::MsgDlgButtons{platform::ui::mbOK});
    }
    QList<ci::CartaFrete> CartasDe(const QList<qint64>& ctes) override { return ci::CartasFreteDosCTe(Data_Base(), ctes); }
    ci::RespostaReimpressao PerguntaReimpressao(const QString& titulo, const QString& texto, const QString& caixa) override
    {
        return ci::PerguntaReimpressaoCartaFrete(titulo, texto, caixa);
    }
    void Emite(const QList<ci::CartaFrete>& cartas, bool imprimir, bool semValor) override
    {
        ci::RelatorioCartaFrete relatorio;
        // The header rule reads the emitter of the selection's current (last) CT-e, as the window always did.
        const bool retira =
            ultimoCTe_ && ci::RetiraCabecalhoCartaFrete(Data_Base(), ci::EmitenteDoCTe(Data_Base(), ultimoCTe_));
        relatorio.Prepara(cartas, semValor, retira);
        auto& saida = janela_.SaidaDosRelatorios();
        // The flag is passed inverted: imprimir true sends false.
        saida.Envia(relatorio.Relatorio(), !imprimir, &janela_);
    }

private:
    TF_eDoc& janela_;
    // Zero means that no CT-e has been read. Emite then skips the emitter lookup and does not ask
    // for the header to be removed.
    qint64 ultimoCTe_ = 0;
};

}  // namespace

void TF_eDoc::imprimeCartaFrete(bool p_imprimir)
{
    // Both helpers are named locals so that they outlive the temporary that runs the printing.
    PassosDaJanela passos(*this);
    ci::EmissoesCartaFrete emissoes(Data_Base());
    ci::ImpressaoCartaFrete(passos, emissoes, cartaFreteSemValor_).Imprime(p_imprimir);
}
