#include "src/invoice_entry/AnaliseNotaEntrada.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"

using namespace platform::ui;

namespace korva::nota_entrada {

bool AlternaAnalise(TelaAnalise& Tela, bool Enviar)
{
    const QVariant chave = Tela.ChaveNota();
    if (Enviar) {
        if (MessageDlg(QStringLiteral("Confirma o envio das divergências da Nota Fiscal de Entrada para Análise?"),
                       mtConfirmation, {mbYes, mbNo})
            != mrYes)
            return false;
        korva::sql::Executa(QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET SITUACAO_ANTERIOR = SITUACAO, SITUACAO = 'O' "
                                      "WHERE SEQUENCIAL_NOTA_ENTRADA = :ID_NOTA_ENTRADA"),
                       {{"ID_NOTA_ENTRADA", chave}});
    } else {
        if (MessageDlg(QStringLiteral("Deseja \"desfazer\" o envio das divergências da Nota Fiscal de Entrada para "
                                      "Análise?"),
                       mtConfirmation, {mbYes, mbNo})
            != mrYes)
            return false;
        const bool emResolucao =
            !korva::sql::Valor(QStringLiteral("SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA WHERE SEQUENCIAL_NOTA_ENTRADA "
                                          "= :CHAVE AND NVL(SITUACAO, ' ') <> 'P' LIMIT 1"),
                           {{"CHAVE", chave}})
                 .isNull();
        if (emResolucao) {
            MessageDlg(QStringLiteral("É necessário desfazer a Resolução no Console de Divergências Compras Suprimentos "
                                      "antes de Desfazer o Envio!"),
                       mtError, {mbOK});
            platform::Abort();
        }
        korva::sql::Executa(QStringLiteral("UPDATE KORVA_MAT.NOTA_ENTRADA SET SITUACAO = SITUACAO_ANTERIOR, "
                                      "SITUACAO_ANTERIOR = NULL WHERE SEQUENCIAL_NOTA_ENTRADA = :ID_NOTA_ENTRADA"),
                       {{"ID_NOTA_ENTRADA", chave}});
    }
    Tela.RecarregaCabecalho();
    Tela.HabilitaTelaAnalise(!Enviar);
    Tela.AtivaDesativaTela(!Enviar);
    return true;
}

}  // namespace korva::nota_entrada
