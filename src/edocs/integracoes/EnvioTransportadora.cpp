/*
 * Queues the e-mails that tell carriers about their loads. The authorised invoices of the
 * selection go into IN list 15, the carrier query returns the rows of the loads concerned, and
 * AgrupaEmails cuts those rows into mails. For each mail the template and the carrier's addresses
 * are read, the placeholders are filled, and one notification per address goes to the registered
 * writer. Progress and refusals are reported through the log function.
 */
#include "src/edocs/integracoes/EnvioTransportadora.h"

#include "src/edocs/integracoes/RegrasTransportadora.h"
#include "src/edocs/integracoes/SQLIntegracoes.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/integrations/api/GravacaoNotificacoes.h"

namespace korva::edoc::integracoes {

// The log is called without a test, so it must hold a function: calling an empty std::function
// throws std::bad_function_call.
EnvioEmailTransportadora::EnvioEmailTransportadora(Log log) : log_(std::move(log)) {}

void EnvioEmailTransportadora::Envia(const std::vector<NotaSelecionada>& lista)
{
    // List 15 is emptied before it is filled, so that invoices of an earlier run do not join this
    // selection.
    LimpaClausulaIn(15);
    for (const NotaSelecionada& n : lista)
        if (n.situacao == u"A")
            InsereClausulaIn(15, n.idNotaFiscal);
    // The null variants keep back() from being called on an empty list, which would be undefined
    // behaviour.
    const QVariant codigoEmpresa = lista.empty() ? QVariant() : lista.back().codigoEmpresa;
    const QVariant idNotaFiscal = lista.empty() ? QVariant() : lista.back().idNotaFiscal;

    std::vector<NotaTransportadora> notas;
    {
        // Rows are copied into a vector first because the grouping looks ahead to the next row.
        auto q = sql::Abre(SQLTransportadora());
        for (q->First(); !q->Eof(); q->Next()) {
            NotaTransportadora n;
            n.romaneio = q->FieldByName("SEQUENCIAL_ROMANEIO")->AsFloat();
            n.transportadora = q->FieldByName("SEQUENCIAL_TRANSPORTADORA")->AsFloat();
            n.idAutoTexto = q->FieldByName("ID_AUTO_TEXTO")->Value();
            n.placaVeiculo = q->FieldByName("PLACA_VEICULO")->AsString();
            n.razaoSocialTransportadora = q->FieldByName("RAZAO_SOCIAL")->AsString();
            n.sequencialPedido = q->FieldByName("SEQUENCIAL_PEDIDO")->Value();
            n.notaSaida = q->FieldByName("NOTA_SAIDA")->Value();
            n.dataEmissao = q->FieldByName("DATA_EMISSAO")->Value().toDate();
            n.chaveAcesso = q->FieldByName("CHAVE_ACESSO")->AsString();
            n.pesoBruto = q->FieldByName("PESO_BRUTO")->Value();
            n.valorTotal = q->FieldByName("VALOR_TOTAL")->Value();
            notas.push_back(std::move(n));
        }
    }
    // With no rows the run ends silently: neither the starting nor the finishing message is
    // logged.
    if (notas.empty())
        return;
    log_(QStringLiteral("Enviando e-mail para Transportadora ..."));
    for (const GrupoEmailTransportadora& grupo : AgrupaEmails(notas)) {
        const NotaTransportadora& primeira = notas[grupo.primeira];
        const QString transportadora = NumeroSemDecimais(primeira.transportadora);
        auto texto = sql::Abre(SQLAutoTextoTransportadora(), {{"ID_AUTO_TEXTO", primeira.idAutoTexto}});
        auto dados = sql::Abre(SQLDadosEmailTransportadora(),
                               {{"TRANSPORTADORA", primeira.transportadora}, {"CODIGO_EMPRESA", codigoEmpresa}});
        // The name is read before the emptiness checks below, so it needs its own guard.
        const QString empresa = dados->IsEmpty() ? QString() : dados->FieldByName("RAZAO_SOCIAL")->AsString();
        // The template is checked first, so when the addresses are missing too, only this message
        // appears. The loop then goes on with the next mail.
        if (texto->IsEmpty()) {
            log_(QStringLiteral("Texto de E-mail da Transportadora (") + transportadora +
                 QStringLiteral(") não configurado!"));
            continue;
        }
        if (dados->IsEmpty()) {
            log_(QStringLiteral("Nenhum e-mail da Transportadora (") + transportadora + QStringLiteral(") configurado!"));
            continue;
        }
        // The invoice list goes in last, so the text of the invoices is not itself searched for
        // the other placeholders.
        const QString assunto = SubstituiMarcadores(texto->FieldByName("ASSUNTO")->AsString(), primeira, empresa);
        const QString mensagem = SubstituiListaNotas(
            SubstituiMarcadores(texto->FieldByName("MENSAGEM")->AsString(), primeira, empresa), grupo.listaNotas);
        bool algumGravado = false;
        for (dados->First(); !dados->Eof(); dados->Next()) {
            ::korva::integracoes::NotificacaoAGravar n;
            n.idProcesso = texto->FieldByName("ID_PROCESSO_NOTIFICACAO")->Value();
            n.remetente = dados->FieldByName("REMETENTE")->AsString();
            n.destinatario = dados->FieldByName("DESTINO")->AsString();
            n.assunto = assunto;
            n.mensagem = mensagem;
            n.tabela = QStringLiteral("KORVA_NFE.NOTA_FISCAL");
            n.chave = NumeroSemDecimais(idNotaFiscal.toDouble());
            n.codigoEmpresa = codigoEmpresa;
            n.somenteData = true;
            // A failed insert is logged and the remaining addresses are still tried. The queries
            // above stand outside this block, so their errors leave the method.
            try {
                ::korva::integracoes::GravacaoNotificacoesRegistrada().Grava(n);
                algumGravado = true;
            } catch (const std::exception&) {
                log_(QStringLiteral("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário"));
            }
        }
        // One stored address is enough for this line. It is written per mail, so a load of 12
        // invoices, split into two mails, can log it twice.
        if (algumGravado)
            log_(QStringLiteral("E-mail do Romaneio (") + NumeroSemDecimais(primeira.romaneio) +
                 QStringLiteral(") enviado para Transportadora (") + transportadora + QStringLiteral(")."));
    }
    log_(QStringLiteral("Envio de email para Transportadora finalizado."));
}

}  // namespace korva::edoc::integracoes
