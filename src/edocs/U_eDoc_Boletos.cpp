// Checks of the boletos of the invoices just sent: whether every account
// and collection kind may print them, and whether titles are still open.
#include "src/edocs/U_eDoc.h"

#include "platform/db/Field.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/AvisosFiscais.h"

bool TF_eDoc::verificaHomologacaoBoletos()
{
    platform::db::Query q(&Data_Base());
    q.SQL() << QStringLiteral(R"SQL(
SELECT t.id_especie_cobranca,
       coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente) AS conta,
       t.supplier_codigo_autorizacao,
       max(c.numero_conta || '-' || c.digito_conta) AS conta_texto
  FROM korva.clausula_in ci
  JOIN korva_mat.nota_saida s ON s.id_nota_fiscal = ci.numero
  JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = s.sequencial_nota_saida
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
  LEFT JOIN korva_fin.conta_corrente c
         ON c.sequencial_conta_corrente = coalesce(t.seq_conta_correspondente, t.sequencial_conta_corrente)
 WHERE ci.chave = 7
 GROUP BY 1, 2, 3
 ORDER BY 1, 2, 3)SQL");
    q.Open();
    // Invoices without titles have nothing to refuse.
    for (; !q.Eof(); q.Next()) {
        if (!q.FieldByName(QStringLiteral("supplier_codigo_autorizacao"))->AsString().trimmed().isEmpty())
            continue;
        if (!korva::VerificaHomologacaoBoleto(q.FieldByName(QStringLiteral("conta_texto"))->AsString(), true,
                                              q.FieldByName(QStringLiteral("conta"))->AsFloat(),
                                              q.FieldByName(QStringLiteral("id_especie_cobranca"))->AsFloat()))
            return false;
    }
    return true;
}

bool TF_eDoc::semTitulosEmAberto()
{
    platform::db::Query q(&Data_Base());
    q.SQL() << QStringLiteral(R"SQL(
SELECT count(*) AS abertos
  FROM korva.clausula_in ci
  JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = ci.numero
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
 WHERE ci.chave = 9 AND t.data_baixa IS NULL)SQL");
    q.Open();
    return q.FieldByName(QStringLiteral("abertos"))->AsInteger() == 0;
}
