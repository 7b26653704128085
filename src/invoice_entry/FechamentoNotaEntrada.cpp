/*
 * Closes and reopens incoming invoices: free functions each answer one question from the database,
 * and TFechamentoNotaEntrada puts them in order. ConferirNota runs its refusals first, then sends
 * the manifest if one is due, then makes its changes and saves the header inside one transaction.
 * Closing takes the new situation from Verifica_Divergencia, which derives it from the recorded
 * divergences, while reopening sets 'A' directly. The window's header query carries the state
 * between steps, and the webhook object collects what is to be announced. When the transaction
 * fails, Devolve restores the situation columns in the header.
 */
#include "src/invoice_entry/FechamentoNotaEntrada.h"

#include "platform/core/Decimal.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/invoice_entry/CabecalhoNotaEntrada.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/records/invoice/RegistroItemEntrada.h"

using platform::db::DataSetState;
using platform::ui::MessageDlg;

namespace korva::nota_entrada {

namespace {

// Zero does not count as empty: its text is "0". Only an invalid or null value, or one with empty
// text, does.
bool Vazio(const QVariant& v) { return !v.isValid() || v.isNull() || v.toString().isEmpty(); }

// A block on the shared connection; EndsWithCommit where the original committed.
void ExecutaBloco(const QString& sql, korva::sql::Valores valores, bool TerminaComCommit = false)
{
    // Using the shared connection makes the block part of whatever transaction the caller has open
    // on Data_Base(), which is what lets ConferirNota undo these steps together with the header
    // save.
    platform::db::Query q(&Data_Base());
    q.SQL().SetText(sql);
    q.EndsWithCommit = TerminaComCommit;
    for (const auto& [nome, valor] : valores)
        q.ParamByName(QLatin1String(nome))->SetValue(valor);
    q.ExecSQL();
}

// The columns a failed final save puts back.
const char* const kColunasSituacao[] = {"SITUACAO", "DESCRICAO_SITUACAO", "USUARIO_BAIXA_DIVERGENCIA",
                                        "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"};

}  // namespace

TFechamentoNotaEntrada::SituacaoGuardada TFechamentoNotaEntrada::Guarda(platform::db::Query& nota)
{
    SituacaoGuardada s;
    // The position in kColunasSituacao is also the position in the saved array, and Devolve relies
    // on the same pairing. SituacaoGuardada holds five values, so a sixth column name needs a
    // larger array too, or this loop writes past its end.
    for (size_t i = 0; i < std::size(kColunasSituacao); ++i)
        s[i] = nota.FieldByName(QLatin1String(kColunasSituacao[i]))->Value();
    return s;
}

QString SituacaoNaSefaz(const QString& Resposta)
{
    // Searching from the end keeps only the last segment: "1|x|CANCELADA" gives "CANCELADA". An
    // answer ending in "|" gives an empty text, just like one without any bar.
    const qsizetype barra = Resposta.lastIndexOf(u'|');
    return barra < 0 ? QString() : Resposta.mid(barra + 1);
}

QString InventarioImpede(const QVariant& SequencialNota, const QString& Operacao)
{
    const bool reabrir = Operacao == u"Reabrir";
    // Reopening is stricter than closing on the boundary day. With the base date in use, an entry
    // on the 10th and a base date of the 10th let the invoice close but not reopen. Without it,
    // take a count that ended on the 10th at 18:00 and an invoice entered and created that day at
    // 15:00: closing passes, since the 10th is not before the 10th, while reopening is blocked;
    // had it been created at 19:00, both would pass. A company without a parameters row follows
    // the second rule.
    const QVariant inventario = korva::sql::Valor(QStringLiteral(R"SQL(SELECT MIN(INV.ID_INVENTARIO)
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
  JOIN KORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
  JOIN KORVA_PCP.INVENTARIO_PRODUTO IP ON IP.CODIGO_MATERIAL = I.CODIGO_MATERIAL
  JOIN KORVA_PCP.INVENTARIO INV ON INV.ID_INVENTARIO = IP.ID_INVENTARIO AND INV.SITUACAO = 2
                              AND INV.CODIGO_EMPRESA = N.CODIGO_EMPRESA
  LEFT JOIN KORVA_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = N.CODIGO_EMPRESA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
   AND CAT.ATUALIZA_ESTOQUE_ENTRADA = 'N'
   AND CASE WHEN NVL(P.UTILIZA_DATA_BASE_INVENTARIO, 0) = 1 THEN
              CASE WHEN :REABRIR = 1 THEN N.DATA_ENTRADA <= INV.DATA_BASE_ESTOQUE
                   ELSE N.DATA_ENTRADA < TRUNC(INV.DATA_BASE_ESTOQUE) END
            ELSE N.DATA_ENTRADA < TRUNC(INV.DATA_FIM_CONTAGEM)
                 OR (:REABRIR = 1 AND N.DATA_ENTRADA = TRUNC(N.DATA_CRIACAO)
                     AND N.DATA_CRIACAO <= INV.DATA_FIM_CONTAGEM) END)SQL"),
                                                  {{"CHAVE", SequencialNota}, {"REABRIR", reabrir ? 1 : 0}});
    // MIN yields a row even when no inventory matches, with NULL in it, so the test is on the
    // value and not on the row count.
    if (Vazio(inventario))
        return {};
    return QStringLiteral("Atenção! Não é possível %1 a Nota pois existe o Inventário %2 finalizado com data posterior "
                          "a data de Entrada da Nota.")
        .arg(Operacao, inventario.toString());
}

QString ApuracaoImpede(const QVariant& SequencialNota)
{
    // The table name is put into the text because SQL cannot bind identifiers; only the constants
    // below are passed in. The join to the items means an invoice without items counts zero and is
    // never held back. An assessment blocks when its period includes the entry date and
    // DATA_FECHAMENTO is filled.
    auto fechadas = [&](const char* tabela) {
        return korva::sql::Valor(QStringLiteral(R"SQL(SELECT COUNT(*)
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN KORVA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
   AND EXISTS (SELECT 1 FROM %1 A
                WHERE A.CODIGO_EMPRESA = N.CODIGO_EMPRESA
                  AND N.DATA_ENTRADA BETWEEN A.DATA_INICIAL AND A.DATA_FINAL
                  AND A.DATA_FECHAMENTO IS NOT NULL))SQL")
                                 .arg(QLatin1String(tabela)),
                             {{"CHAVE", SequencialNota}})
                   .toInt()
               > 0;
    };
    const bool icms = fechadas("KORVA_FIS.APURACAO_ICMS");
    const bool pisCofins = fechadas("KORVA_FIS.APURACAO_PIS_COFINS");
    // The combined case has to be tested first, otherwise the user would be told of one closed
    // assessment and meet the other on the next attempt.
    if (icms && pisCofins)
        return QStringLiteral("Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já "
                              "estão fechadas. Por favor, reabra as apurações para prosseguir com a reabertura da Nota!");
    if (icms)
        return QStringLiteral("Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. "
                              "Por favor, reabra a apuração para prosseguir com a reabertura da Nota!");
    if (pisCofins)
        return QStringLiteral("Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está "
                              "fechada. Por favor, reabra a apuração para prosseguir com a reabertura da Nota!");
    return {};
}

bool AprovacaoImpedeReabertura(const QVariant& SequencialNota, const QVariant& CodigoEmpresa)
{
    // Titles are reached through the invoice's instalments, or directly by invoice key when no
    // instalment row refers to them. The NVL calls matter: comparing NULL with <> or NOT IN is not
    // true in SQL, so titles with no approval status or origin would otherwise drop out of the
    // result.
    const auto titulos = korva::sql::Abre(QStringLiteral(R"SQL(SELECT T.SEQUENCIAL_TITULO_PAGAR, T.SITUACAO_APROVACAO,
       NVL(E.NECESSITA_APROVACAO, 0) NECESSITA_APROVACAO
  FROM KORVA_FIN.TITULO_PAGAR T
  LEFT JOIN KORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
 WHERE (T.SEQUENCIAL_TITULO_PAGAR IN (SELECT V.SEQUENCIAL_TITULO_PAGAR FROM KORVA_MAT.VENCIMENTOS_NOTA V
                                       WHERE V.SEQUENCIAL_NOTA_ENTRADA = :CHAVE)
        OR (T.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
            AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA V
                             WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)))
   AND NVL(T.SITUACAO_APROVACAO, ' ') <> 'C'
   AND NVL(T.ORIGEM, ' ') NOT IN ('A', 'T'))SQL"),
                                     {{"CHAVE", SequencialNota}});
    // List 10 is emptied before the early return as well, so keys from a previously examined
    // invoice cannot remain for UsuarioAprovaTitulos to read.
    LimpaClausulaIn(10);
    if (titulos->IsEmpty())
        return false;
    bool aprovado = false;
    bool necessitaAprovacao = false;
    for (titulos->First(); !titulos->Eof(); titulos->Next()) {
        InsereClausulaIn(10, titulos->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
        const QString s = titulos->FieldByName("SITUACAO_APROVACAO")->AsString();
        // Both flags accumulate over the titles and may come from different ones: a single 'V' or
        // 'A' marks the whole invoice as approved.
        aprovado = aprovado || s == u"V" || s == u"A";
        necessitaAprovacao = necessitaAprovacao || titulos->FieldByName("NECESSITA_APROVACAO")->AsInteger() == 1;
    }
    const auto parametros = korva::sql::Abre(QStringLiteral(R"SQL(SELECT NVL(APROVA_TITULO_FECHAMENTO_NOTA, 0) APROVA,
       NVL(PERMITE_APROVACAO_CRIADOR, 0) CRIADOR
  FROM KORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA)SQL"),
                                         {{"EMPRESA", CodigoEmpresa}});
    // A company without a row in the financial parameters is treated as having both settings at 0.
    const int aprovaNoFechamento = parametros->IsEmpty() ? 0 : parametros->FieldByName("APROVA")->AsInteger();
    const int criador = parametros->IsEmpty() ? 0 : parametros->FieldByName("CRIADOR")->AsInteger();
    // A nonzero APROVA lets any invoice reopen. Otherwise, with CRIADOR 0 and no species needing
    // approval, an approved title blocks. With CRIADOR 1, a species needing approval and an
    // approved title, the block is lifted for a user who holds an approval level. The remaining
    // pairs, such as CRIADOR 0 with a species that needs approval, do not block even when a title
    // is approved.
    if (aprovaNoFechamento != 0)
        return false;
    if (criador == 0 && !necessitaAprovacao)
        return aprovado;
    if (criador == 1 && necessitaAprovacao && aprovado)
        return !UsuarioAprovaTitulos();
    return false;
}

// Needs list 10 filled beforehand, as AprovacaoImpedeReabertura does in its loop; with an empty
// list the answer is false. The joins are inner ones, so a title whose species has no approval
// kind contributes nothing, and one matching title is enough for true.
bool UsuarioAprovaTitulos()
{
    // An approval level of the species' kind held by the connected user, for a title of list 10.
    return !Vazio(korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1
  FROM KORVA.CLAUSULA_IN CI
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = CI.NUMERO
  JOIN KORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
  JOIN KORVA_GER.TIPO_ALCADA TA ON TA.ID_TIPO_ALCADA = E.ID_TIPO_ALCADA
  JOIN KORVA_GER.ALCADA A ON A.ID_TIPO_ALCADA = TA.ID_TIPO_ALCADA
  JOIN KORVA_GER.ALCADA_HIERARQUIA H ON H.ID_ALCADA = A.ID_ALCADA AND H.TIPO IN ('V', 'A')
  JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = H.CODIGO_FUNCIONARIO
 WHERE CI.CHAVE = 10
   AND UPPER(F.USERNAME) = korva.usuario()
 LIMIT 1)SQL")));
}

bool QuebraPesoImpede(const QVariant& SequencialNota, const QVariant& CodigoEmpresa)
{
    const auto boletim = korva::sql::Abre(QStringLiteral(R"SQL(SELECT NVL(B.GERA_RECEPCAO_FISICA, 0) GERA_RECEPCAO_FISICA,
       NVL(M.QUEBRA_PESO, 0) QUEBRA_PESO
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B
  LEFT JOIN KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = B.CODIGO_MOTIVO_DEVOLUCAO_VENDA
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
 ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV
 LIMIT 1)SQL"),
                                      {{"CHAVE", SequencialNota}});
    // Only the invoice's bulletin with the lowest id is looked at. The check goes on just when
    // GERA_RECEPCAO_FISICA is 0 and QUEBRA_PESO is 1; a bulletin without a reason reads as 0 for
    // the latter and so does not block.
    if (boletim->IsEmpty() || boletim->FieldByName("GERA_RECEPCAO_FISICA")->AsInteger() != 0
        || boletim->FieldByName("QUEBRA_PESO")->AsInteger() != 1)
        return false;
    const QVariant limite = korva::sql::Valor(
        QStringLiteral("SELECT LIMITE_QUEBRA_PESO FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
        {{"EMPRESA", CodigoEmpresa}});
    // A missing, zero or negative limit turns the check off for the company, before the reception
    // comparison is queried.
    if (Vazio(limite) || platform::Decimal::Parse(limite.toString()).Sign() <= 0)
        return false;
    return !Vazio(korva::sql::Valor(QStringLiteral(R"SQL(SELECT 1 FROM PKG_NOTA_ENTRADA.PPL_DIVERGENCIA_NOTA(:CHAVE)
 WHERE DIFERENCA_AJUSTE_MANUAL >= 1 LIMIT 1)SQL"),
                                {{"CHAVE", SequencialNota}}));
}

void AtualizaCustoMedioItens(const QVariant& SequencialNota)
{
    platform::db::Transaction transacao(Data_Base());
    // A key that does not convert to an integer is passed on as 0 rather than raising here.
    registros::AtualizaCustoMedioItens(transacao, registros::InteiroDe(SequencialNota).value_or(0));
    transacao.Commit();
}

TFechamentoNotaEntrada::TFechamentoNotaEntrada(TelaFechamento& Tela, TWebhookReclassificacao& Webhook)
    : tela_(Tela), webhook_(Webhook)
{
}

QVariant TFechamentoNotaEntrada::Chave() const
{
    if (NotaImportadaXML)
        return SequenceNotaEntradaImportacao;
    return tela_.Cabecalho().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
}

void TFechamentoNotaEntrada::Recusa(const QString& Mensagem, int Tipo)
{
    // The message comes first because Abort ends the operation. Callers place no return after
    // Recusa and count on control not coming back to them.
    MessageDlg(Mensagem, static_cast<platform::ui::MsgDlgType>(Tipo), {platform::ui::mbOK});
    platform::Abort();
}

void ValidaNotaNoBanco(const QVariant& SequencialNota)
{
    ExecutaBloco(QStringLiteral("SELECT pkg_nota_entrada.validar_nota(:SEQUENCIAL_NOTA)"),
                 {{"SEQUENCIAL_NOTA", SequencialNota}});
}

void TFechamentoNotaEntrada::Verifica_Divergencia()
{
    auto& nota = tela_.Cabecalho();
    const QVariant chave = nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
    // Has to run before the count below, which reads the divergences this call recomputes.
    ValidaNotaNoBanco(chave);
    ExecutaBloco(QStringLiteral(R"SQL(SELECT pkg_rpl.enable_replication_mode(),
       pkg_titulo_pagar.concatena_itens_obs_titulo(:SEQUENCIAL_NOTA),
       pkg_rpl.disable_replication_mode())SQL"),
                 {{"SEQUENCIAL_NOTA", chave}});
    // Rows with situation 'R' are left out; the NVL keeps those whose situation is NULL, which a
    // plain <> would discard.
    const auto contagem = korva::sql::Abre(QStringLiteral(R"SQL(SELECT COUNT(CASE WHEN TIPO = 'O' THEN 1 END) OBRIGATORIAS,
       COUNT(CASE WHEN TIPO = 'A' THEN 1 END) ADVERTENCIAS
  FROM KORVA_MAT.NOTA_ENTRADA_DIVERGENCIA
 WHERE SEQUENCIAL_NOTA_ENTRADA = :CHAVE
   AND NVL(SITUACAO, ' ') <> 'R')SQL"),
                                       {{"CHAVE", chave}});
    const int obrigatorias = contagem->FieldByName("OBRIGATORIAS")->AsInteger();
    bool advertencia = contagem->FieldByName("ADVERTENCIAS")->AsInteger() > 0;
    if (nota.FieldByName("IMPORTADA")->AsInteger() == 1) {
        // A failed refresh only downgrades the result to warnings.
        try {
            tela_.AtualizaCustoMedio();
        } catch (const std::exception&) {
            advertencia = true;
        }
    }
    // The method may be reached with the header merely being browsed, and its fields can be
    // assigned only in edit or insert state.
    if (nota.State() != DataSetState::Edit && nota.State() != DataSetState::Insert)
        nota.Edit();
    // Mandatory divergences outrank warnings: one 'O' and two 'A' rows give 'D', two 'A' rows
    // alone give 'V', and none of either gives 'F'. A failed cost refresh therefore turns a
    // would-be 'F' into 'V' but leaves a 'D' as it is.
    if (obrigatorias > 0) {
        nota.FieldByName("SITUACAO")->SetAsString(QStringLiteral("D"));
        nota.FieldByName("DESCRICAO_SITUACAO")->SetAsString(QStringLiteral("DIVERGÊNCIAS"));
    } else if (advertencia) {
        nota.FieldByName("SITUACAO")->SetAsString(QStringLiteral("V"));
        nota.FieldByName("DESCRICAO_SITUACAO")->SetAsString(QStringLiteral("ADVERTÊNCIAS"));
    } else {
        nota.FieldByName("SITUACAO")->SetAsString(QStringLiteral("F"));
        nota.FieldByName("DESCRICAO_SITUACAO")->SetAsString(QStringLiteral("FECHADA"));
        // Only a real closing asks for the webhook. Nothing here sets the flag back to "N", so
        // ConferirNota does that before it starts.
        webhook_.EnviaWebHooks = QStringLiteral("S");
    }
    if (obrigatorias > 0 || advertencia) {
        // During an XML import no dialog opens; the flag records the finding for whoever runs the
        // import.
        if (NotaImportadaXML)
            encontrouDivergencia = true;
        else
            tela_.ExibeDivergencias(chave);
    }
    tela_.ReabreConferencia();
}

bool TFechamentoNotaEntrada::VerificaSituacaoSefaz()
{
    auto& nota = tela_.Cabecalho();
    const QString especie = nota.FieldByName("ESPECIE")->AsString().toUpper();
    const QString chaveAcesso = nota.FieldByName("CHAVE_ACESSO_NFE")->AsString();
    // When the configuration is off, the species is not NFE or the access key is empty, the false
    // result also means that no manifest will be sent for this closing.
    if (RetornaConfig(QStringLiteral("valida_situacao_ne_fechamento")).toInt() != 1 || especie != u"NFE"
        || chaveAcesso.isEmpty())
        return false;
    const QString empresa = nota.FieldByName("CODIGO_EMPRESA")->AsString();
    const QString resposta =
        korva::sql::Valor(QStringLiteral("SELECT pkg_mde.fn_situacao_chave(:PN_COD_EMPRESA, :PV_TIPO_CONSULTA, :PV_CHAVE)"),
                      {{"PN_COD_EMPRESA", empresa}, {"PV_TIPO_CONSULTA", especie}, {"PV_CHAVE", chaveAcesso}})
            .toString();
    if (!resposta.contains(QLatin1String("AUTORIZADA"))) {
        const QString mensagem = QStringLiteral("Nota de Entrada %1, Chave de Acesso %2 não pode ser fechada, pois "
                                                "encontra-se com a situação na sefaz de: %3!")
                                     .arg(nota.FieldByName("NOTA_ENTRADA")->AsString(), chaveAcesso,
                                          SituacaoNaSefaz(resposta));
        // An import gets an exception carrying the text, which its caller can handle per invoice,
        // where the interactive path shows a dialog.
        if (NotaImportadaXML)
            throw platform::Exception(mensagem);
        Recusa(mensagem, platform::ui::mtError);
    }
    // An event '1' already in the manifest history makes this false, which keeps a second closing
    // of the same invoice from sending the confirmation again.
    return Vazio(korva::sql::Valor(
        QStringLiteral("SELECT 1 FROM KORVA_NFE.HISTORICO_MANIFESTO WHERE CHAVE = :CHAVE AND EVENTO = '1' LIMIT 1"),
        {{"CHAVE", chaveAcesso}}));
}

void TFechamentoNotaEntrada::ManifestaConfirmacao()
{
    auto& nota = tela_.Cabecalho();
    const QString especie = nota.FieldByName("ESPECIE")->AsString().toUpper();
    const QString chaveAcesso = nota.FieldByName("CHAVE_ACESSO_NFE")->AsString();
    const QString empresa = nota.FieldByName("CODIGO_EMPRESA")->AsString();
    // Outside an import the block is marked as ending with a commit. ConferirNota calls it before
    // opening its own transaction, so a failure in the later steps does not take the manifest
    // back; on the next attempt the history query in VerificaSituacaoSefaz can find it.
    ExecutaBloco(QStringLiteral("SELECT pkg_mde.manifesto_mde_individual(:PV_MANIFESTO_TIPO, :PV_TIPO_CONSULTA, "
                                    ":PV_CHAVE, :PV_CODIGO_EMPRESA, :PV_JUSTIFICATIVA)"),
                     {{"PV_MANIFESTO_TIPO", QStringLiteral("1")},
                      {"PV_TIPO_CONSULTA", especie},
                      {"PV_CHAVE", chaveAcesso},
                      {"PV_CODIGO_EMPRESA", empresa},
                      {"PV_JUSTIFICATIVA", QString()}},
                     !NotaImportadaXML);
}

void TFechamentoNotaEntrada::ConferirNota(bool Fechar)
{
    auto& nota = tela_.Cabecalho();
    auto campo = [&](const char* nome) { return nota.FieldByName(QLatin1String(nome)); };
    // The webhook object is shared with the window, so values from an earlier operation are reset
    // first. A refusal below then leaves nothing to announce.
    webhook_.Tipo_Operacao = QStringLiteral("N");
    webhook_.EnviaWebHooks = QStringLiteral("N");
    // Every check first: a refusal leaves the invoice, its batches, receptions
    // and titles as they were.
    const bool manifestar = Fechar && VerificaSituacaoSefaz();
    if (Fechar) {
        // The interactive user is stopped here, while an import only notes the divergence and
        // carries on closing.
        if (tela_.BoletimOcorrenciaVisivel() && QuebraPesoImpede(Chave(), campo("CODIGO_EMPRESA")->Value())) {
            if (!NotaImportadaXML)
                Recusa(QStringLiteral("Existe divergência, por favor verificar na aba conferência, detalhes da "
                                      "recepção física (Diferença)!"),
                       platform::ui::mtError);
            encontrouDivergencia = true;
        }
    }
    if (!campo("IMPORTACAO_MARVESSA_API")->IsNull())
        Recusa(QStringLiteral("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção "
                              "utilizar o cadastro de Manutenção Nota Entrada! "),
               platform::ui::mtError);
    tela_.ValidaRegraFinanceira();
    if (campo("DATA_EMISSAO")->IsNull() && !NotaImportadaXML)
        Recusa(QStringLiteral("Data de Emissão deve ser preenchida! "), platform::ui::mtError);
    const QVariant chave = Chave();
    if (campo("ORIGEM")->AsString() == u"A")
        Recusa(QStringLiteral("Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. "
                              "Por favor Verifique."),
               platform::ui::mtWarning);
    const QVariant nfeDevolucao = korva::sql::Valor(QStringLiteral(R"SQL(SELECT NF.SITUACAO
  FROM KORVA_MAT.ENTRADA_NOTA_DEVOLUCAO END_
  JOIN KORVA_MAT.NOTA_DEVOLUCAO ND ON ND.SEQUENCIAL_NOTA_DEVOLUCAO = END_.SEQUENCIAL_NOTA_DEVOLUCAO
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = ND.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
 WHERE END_.SEQUENCIAL_NOTA_ENTRADA = :CHAVE
 LIMIT 1)SQL"),
                                                {{"CHAVE", chave}});
    // The test on 'F' limits this refusal to closed invoices, so one that is still open can be
    // closed despite the link. A linked return in situation 'C' passes and is picked up again
    // inside the transaction.
    if (nfeDevolucao.isValid() && nfeDevolucao.toString() != u"C" && campo("SITUACAO")->AsString() == u"F")
        Recusa(QStringLiteral("Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de "
                              "Devolução. \nPor favor, verifique!"),
               platform::ui::mtError);
    // The word passed does double duty: it appears in the message, and "Reabrir" also selects the
    // stricter date comparison.
    const QString inventario = InventarioImpede(chave, Fechar ? QStringLiteral("Fechar") : QStringLiteral("Reabrir"));
    if (!inventario.isEmpty())
        Recusa(inventario, platform::ui::mtError);
    if (!Fechar) {
        const QString apuracao = ApuracaoImpede(chave);
        if (!apuracao.isEmpty())
            Recusa(apuracao, platform::ui::mtError);
        const QString origem = campo("ORIGEM")->AsString();
        // The approval query comes last in the condition, so it runs, and refills list 10, only
        // when the configuration is 1 and the origin is 'M', 'D' or 'R'.
        if (RetornaConfig(QStringLiteral("aprovacao_pagamento")).toInt() == 1
            && (origem == u"M" || origem == u"D" || origem == u"R")
            && AprovacaoImpedeReabertura(chave, campo("CODIGO_EMPRESA")->Value()))
            Recusa(QStringLiteral("Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue "
                                  "o cancelamento da aprovação para depois reabrir a nota!"),
                   platform::ui::mtError);
    }

    // The confirmation of the operation goes to the tax authority once every
    // check passed (the routine commits what it records).
    if (manifestar)
        ManifestaConfirmacao();

    // Then the side steps and the final save, in one transaction: a failure
    // anywhere leaves every batch, reception, title note and the header as
    // they were.
    const SituacaoGuardada antes = Guarda(nota);
    // The transaction is declared inside the try block on purpose: unwinding destroys it before
    // the handler runs, so Devolve edits the header after the rollback. Declared outside, it would
    // still be open at that point.
    try {
        platform::db::Transaction transacao(Data_Base());
        // Pending header edits are stored first because the following steps work in the database
        // by key and would otherwise see the old values.
        if (nota.State() == DataSetState::Edit || nota.State() == DataSetState::Insert)
            tela_.GravaCabecalho();
        if (campo("IMPORTADA")->AsInteger() == 1)
            tela_.ReprocessaTributacao();
        // This follows the tax reprocessing, so an imported invoice still has its taxes
        // regenerated before the flag is cleared. With IMPORTADA at 0, Verifica_Divergencia then
        // skips the average cost refresh.
        if (nfeDevolucao.isValid() && nfeDevolucao.toString() == u"C") {
            if (nota.State() != DataSetState::Edit && nota.State() != DataSetState::Insert)
                nota.Edit();
            campo("IMPORTADA")->SetAsInteger(0);
        }
        lotes_.Lista(chave);
        lotes_.Finaliza();
        if (Fechar) {
            Verifica_Divergencia();
            webhook_.Tipo_Operacao = QStringLiteral("I");
        } else {
            // Counterpart of the concatena_itens_obs_titulo call in Verifica_Divergencia:
            // reopening removes from the titles the item notes that closing added.
            ExecutaBloco(QStringLiteral(R"SQL(SELECT pkg_rpl.enable_replication_mode(),
       pkg_titulo_pagar.apagar_itens_obs_titulo(:SEQUENCIAL_NOTA),
       pkg_rpl.disable_replication_mode())SQL"),
                         {{"SEQUENCIAL_NOTA", chave}});
            lotes_.Limpa(chave);
            ReabreRecepcoes();
            if (nota.State() != DataSetState::Edit && nota.State() != DataSetState::Insert)
                nota.Edit();
            campo("SITUACAO")->SetAsString(QStringLiteral("A"));
            // The same word the list and a new invoice show.
            campo("DESCRICAO_SITUACAO")->SetAsString(QStringLiteral("ABERTA"));
            // Together with the two situation fields set above, these are exactly the columns in
            // kColunasSituacao. A further column changed here must be added there, or a failed
            // save would leave it altered in the window.
            for (const char* c : {"USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA", "JUSTIFICATIVA_BAIXA_DIVERGEN"})
                campo(c)->Clear();
            webhook_.Tipo_Operacao = QStringLiteral("D");
            // Reopening asks for the webhook unconditionally, whereas closing does so only when it
            // reaches 'F'.
            webhook_.EnviaWebHooks = QStringLiteral("S");
        }
        // Both branches have changed the situation only in the header's edit buffer; this save
        // writes it, and the commit must follow so that it stands or falls with the batches,
        // receptions and titles.
        tela_.GravaCabecalho();
        transacao.Commit();
    } catch (...) {
        Devolve(antes);
        throw;
    }
    tela_.ConfiguraTransporteModelo();
}

void TFechamentoNotaEntrada::ReabreRecepcoes()
{
    auto& nota = tela_.Cabecalho();
    ExecutaBloco(QStringLiteral(R"SQL(UPDATE KORVA_VEN.RECEPCAO_PRODUTO
   SET DATA_FIM_PROCESSO = NULL, USUARIO_FIM_PROCESSO = NULL
 WHERE NUMERO_NOTA_ENTRADA = :NOTA AND SERIE = :SERIE)SQL"),
                 {{"NOTA", nota.FieldByName("NOTA_ENTRADA")->Value()}, {"SERIE", nota.FieldByName("SERIE")->Value()}});
}

// The transaction rolled back: the window gets back the situation it had,
// with the clerk's other edits, still to be saved.
void TFechamentoNotaEntrada::Devolve(const SituacaoGuardada& antes)
{
    auto& nota = tela_.Cabecalho();
    // The situation change was rolled back, so a request already set to "S" must not announce it.
    webhook_.EnviaWebHooks = QStringLiteral("N");
    try {
        if (nota.State() != DataSetState::Edit && nota.State() != DataSetState::Insert)
            nota.Edit();
        // With no situation recorded before the attempt there is nothing meaningful to return to,
        // and the columns are left as they are.
        if (!Vazio(antes[0])) {
            for (size_t i = 0; i < std::size(kColunasSituacao); ++i) {
                auto* f = nota.FieldByName(QLatin1String(kColunasSituacao[i]));
                // A column that was null is cleared, so it becomes null again instead of receiving
                // some converted value.
                if (antes[i].isNull())
                    f->Clear();
                else
                    f->SetValue(antes[i]);
            }
        }
    } catch (...) {
        // The save's own error is what the clerk must see.
    }
}

}  // namespace korva::nota_entrada
