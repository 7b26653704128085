/*
 * Holds the rules of the bank registry apart from its window: it fills a new row, normalises a
 * typed number and asks the database about homologation and bank histories. The functions share no
 * state. The history check and the history lookup both filter by the movement kind, so what the
 * lookup offers is what the check accepts.
 */
#include "src/payables/RegrasBanco.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/foundation/data/ConsultaSql.h"

#include <QVariant>

namespace korva::titulo_pagar {

void PadroesNovoBanco(platform::db::DataSet& banco)
{
    const std::pair<const char*, QVariant> padroes[] = {
        {"BANCO_CORRESPONDENTE", QStringLiteral("0")},
        {"LEIAUTE_PAGFOR", QStringLiteral("CNAB 240")},
        {"NUMERO_INICIAL_REMESSA_PAGFOR", QStringLiteral("1")},
        {"QUANTIDADE_CHEQUES", 0},
        {"QUANTIDADE_LINHAS", 0},
        {"LARGURA", 0},
        {"ANO_QUANTIDADE_CASAS", 4},
        {"DESCRICAO_VENCIMENTO", QStringLiteral("BOM PARA ")},
        {"IMPRESSAO_OITAVOS", 0},
        {"TIPO_NUMERACAO_BOLETO", QStringLiteral("B")},
        {"NUMERO_DOCUMENTO_BOLETO", QStringLiteral("T")},
    };
    for (const auto& [coluna, valor] : padroes)
        banco.FieldByName(QLatin1String(coluna))->SetValue(valor);
    // Each position gets four zeros: for VALOR they go to LINHA_VALOR, COLUNA_VALOR,
    // COLUNA_VALOR_CHEQUE2 and COLUNA_VALOR_CHEQUE3. A name added to this list needs all four
    // columns in the dataset.
    for (const char* posicao : {"VALOR", "EXTENSO1", "EXTENSO2", "NOMINAL", "DATA", "ANO"}) {
        banco.FieldByName(QStringLiteral("LINHA_%1").arg(QLatin1String(posicao)))->SetValue(0);
        banco.FieldByName(QStringLiteral("COLUNA_%1").arg(QLatin1String(posicao)))->SetValue(0);
        for (const char* cheque : {"CHEQUE2", "CHEQUE3"})
            banco.FieldByName(QStringLiteral("COLUNA_%1_%2").arg(QLatin1String(posicao), QLatin1String(cheque)))
                ->SetValue(0);
    }
}

QString NumeroInicialRemessa(const QString& digitado)
{
    const QString texto = digitado.trimmed();
    bool numero = false;
    const long long valor = texto.toLongLong(&numero);
    // "   " and "-5" become "1". A text that is no number, or one too large for a long long, fails
    // the conversion and is returned as typed, as is " 7 " with its spaces.
    if (texto.isEmpty() || (numero && valor < 1))
        return QStringLiteral("1");
    return digitado;
}

bool PossuiHomologacaoBoleto(qint64 banco)
{
    // The first half finds homologated accounts of the bank itself. The second finds accounts of
    // the bank that a homologated account, possibly of another bank, names as its correspondent.
    return korva::sql::Existe(QStringLiteral(R"SQL(SELECT /*PRG# 3466*/ 1
  FROM korva_fin.homologacao_boleto hb
  JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = hb.sequencial_conta_corrente
  JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
 WHERE ag.codigo_banco = :banco
UNION
SELECT 1
  FROM korva_fin.conta_corrente cc
  JOIN korva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
 WHERE ag.codigo_banco = :banco
   AND cc.sequencial_conta_corrente IN (SELECT c2.seq_conta_correspondente
                                          FROM korva_fin.conta_corrente c2
                                          JOIN korva_fin.homologacao_boleto h2
                                            ON h2.sequencial_conta_corrente = c2.sequencial_conta_corrente
                                         WHERE c2.seq_conta_correspondente IS NOT NULL))SQL"),
                              {{"banco", banco}});
}

HistoricoExtrato LeHistoricoExtrato(qint64 codigo, QChar tipo)
{
    const QVariant descricao = korva::sql::Valor(
        QStringLiteral("SELECT descricao FROM korva_fin.historico_bancario WHERE codigo_historico_bancario = :codigo"),
        {{"codigo", codigo}});
    // The code is looked up without its kind first, so that an unknown code and a code of the
    // other kind get different messages.
    if (!descricao.isValid())
        return {{}, QStringLiteral("Histórico Bancário Inexistente.")};
    const bool doTipo = korva::sql::Existe(QStringLiteral(R"SQL(SELECT /*PRG# 3467*/ hb.descricao
  FROM korva_fin.historico_bancario hb
  JOIN korva_fin.especie_movimento esp ON esp.codigo_especie_movimento = hb.codigo_especie_movimento
 WHERE hb.CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO
   AND esp.tipo = :tipo)SQL"),
                                           {{"CODIGO_HISTORICO_BANCARIO", codigo}, {"tipo", QString(tipo)}});
    // A kind other than 'C' is reported as debit, which matches the choice SQLPesquisaHistorico
    // makes.
    if (!doTipo)
        return {{},
                tipo == u'C' ? QStringLiteral("Histórico Bancário não é do tipo 'Crédito'.")
                             : QStringLiteral("Histórico Bancário não é do tipo 'Débito'.")};
    return {descricao.toString(), std::nullopt};
}

QString SQLPesquisaHistorico(QChar tipo)
{
    // The kind is written into the text and not bound, so it is reduced to C or D before that.
    // :WordSearch stays in the text as a parameter for whoever runs the lookup.
    return QStringLiteral(R"SQL(SELECT /*PRG# 3467*/ hb.DESCRICAO "Descrição", hb.CODIGO_HISTORICO_BANCARIO "Código"
  FROM korva_fin.historico_bancario hb
  JOIN korva_fin.especie_movimento esp ON esp.codigo_especie_movimento = hb.codigo_especie_movimento
 WHERE hb.DESCRICAO like :WordSearch
   AND esp.tipo = '%1'
 ORDER BY hb.DESCRICAO)SQL")
        .arg(tipo == u'C' ? QLatin1Char('C') : QLatin1Char('D'));
}

}  // namespace korva::titulo_pagar
