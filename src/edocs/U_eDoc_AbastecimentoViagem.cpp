// Fuel-supply orders of the selected CT-e's trips: the window's side of the printing.
#include "src/edocs/U_eDoc.h"

#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/comprovantes/SaidaRelatorio.h"
#include "src/edocs/cte_impressao/ImpressaoAbastecimento.h"
#include "src/edocs/cte_impressao/RelatorioAbastecimento.h"
#include "src/edocs/cte_impressao/SQLCartaFrete.h"
#include "src/foundation/data/U_DataModule_Library.h"

namespace ci = korva::edoc::cte_impressao;

namespace {

// Supplies the window's half of printing fuel-supply orders: ImprimeAbastecimentoViagem drives the
// steps, and this class answers them with the window's buttons, CT-e selection, database and
// report output. It keeps a reference to the window and no other state.
class PassosDaJanela : public ci::PassosAbastecimento {
public:
    explicit PassosDaJanela(TF_eDoc& janela) : janela_(janela) {}

    void HabilitaBotoes(bool habilita) override { janela_.habilitaBotoes(habilita, false); }
    QList<qint64> SelecaoCTe() override
    {
        QList<qint64> ids;
        platform::db::Query& q = janela_.selecionarCTe();
        // Collects the ids by walking the selection to its end, so the query is left past its last
        // row.
        for (q.First(); !q.Eof(); q.Next())
            ids << q.FieldByName(QStringLiteral("ID_CTE"))->AsLargeInt();
        return ids;
    }
    QList<ci::OrdemAbastecimento> OrdensDe(const QList<qint64>& ctes) override
    {
        return ci::OrdensAbastecimentoDosCTe(Data_Base(), ctes);
    }
    void Aviso(const QString& texto) override
    {
        platform::ui::MessageDlg(texto, platform::ui::mtWarning, platform::ui::MsgDlgButtons{platform::ui::mbOK});
    }
    void Emite(const QList<ci::OrdemAbastecimento>& ordens, bool imprimir) override
    {
        ci::RelatorioAbastecimento relatorio;
        relatorio.Prepara(ordens);
        // The report is filled by Prepara before it is sent. The flag is turned round on the way:
        // imprimir false reaches Envia as true.
        auto& saida = janela_.SaidaDosRelatorios();
        saida.Envia(relatorio.Relatorio(), !imprimir, &janela_);
    }

private:
    TF_eDoc& janela_;
};

}  // namespace

void TF_eDoc::previewAbastecimentoViagem(bool p_imprimir)
{
    // The steps object lives only for this call, which is enough because it is passed by reference
    // and the window outlives it.
    PassosDaJanela passos(*this);
    ci::ImprimeAbastecimentoViagem(passos, p_imprimir);
}
