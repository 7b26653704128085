/*
 * Guards a title while a receipt is written and afterwards brings its settlement columns up to
 * date. A receipt calls TravaTituloParaReceber before its insert and AtualizaTituloRecebido after
 * it, in the same transaction, so the lock spans check, insert and update. Both work out the open
 * value as valor less abatimento less the gross already received, while valor_recebido follows the
 * net.
 */
#include "src/records/receivables/SaldoTituloReceber.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/data/ConsultaSql.h"

namespace korva::registros {

void TravaTituloParaReceber(platform::db::Transaction&, qint64 sequencialTituloReceber,
                            const platform::Decimal& valorBruto, const std::optional<qint64>& moedaRecebimento)
{
    // The lock first, then the values in a statement of their own: read after
    // the wait, they see the receipts the other session committed meanwhile.
    // FOR NO KEY UPDATE: the receipt rows' foreign keys still take their share lock.
    if (!sql::Existe(QStringLiteral("SELECT 1 FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber = :titulo"
                                    " FOR NO KEY UPDATE"),
                     {{"titulo", sequencialTituloReceber}}))
        throw platform::Exception(QStringLiteral("Título a receber %1 não encontrado.").arg(sequencialTituloReceber));
    // With valor 1000, abatimento 100 and 600 received gross, the open value is 300. The last
    // column tells whether the amounts are comparable: no currency given, or the same as the
    // title's, where a title without codigo_indice counts as being in the national currency. The
    // two formatted amounts serve only the refusal's message.
    const auto titulo = sql::Abre(QStringLiteral(R"SQL(SELECT coalesce(r.numero_titulo, r.sequencial_titulo_receber::text),
       r.data_baixa IS NOT NULL,
       coalesce(r.valor, 0) - coalesce(r.abatimento, 0) - pkg_titulo_receber.recebido_bruto(r.sequencial_titulo_receber),
       korva.formata_moeda(CAST(:bruto AS numeric)),
       korva.formata_moeda(coalesce(r.valor, 0) - coalesce(r.abatimento, 0)
                           - pkg_titulo_receber.recebido_bruto(r.sequencial_titulo_receber)),
       CAST(:moeda AS numeric) IS NULL
         OR CAST(:moeda AS numeric) = coalesce(r.codigo_indice, (SELECT c.moeda_nacional FROM korva.config_korva c LIMIT 1))
  FROM korva_fin.titulo_receber r
 WHERE r.sequencial_titulo_receber = :titulo)SQL"),
                                  {{"titulo", sequencialTituloReceber},
                                   {"bruto", valorBruto.ToString()},
                                   {"moeda", moedaRecebimento ? QVariant(*moedaRecebimento) : QVariant()}});
    if (titulo->IsEmpty())
        throw platform::Exception(QStringLiteral("Título a receber %1 não encontrado.").arg(sequencialTituloReceber));
    const QString numero = titulo->Fields(0)->AsString();
    // Tested ahead of the amount and in any currency, so a settled title gets this message and not
    // the one about the open value.
    if (titulo->Fields(1)->AsBoolean())
        throw platform::Exception(QStringLiteral("Título %1 já liquidado.").arg(numero));
    // A receipt in another currency than the title's is not compared: no rate is kept per title.
    if (titulo->Fields(5)->AsBoolean() && valorBruto > titulo->Fields(2)->AsDecimal())
        throw platform::Exception(QStringLiteral("O valor a liquidar do Título %1 (R$ %2) ultrapassa o valor em aberto "
                                                 "(R$ %3). Pesquise o título novamente.")
                                      .arg(numero, titulo->Fields(3)->AsString(), titulo->Fields(4)->AsString()));
}

void AtualizaTituloRecebido(platform::db::Transaction&, qint64 sequencialTituloReceber, const platform::Decimal& liquido,
                            const QVariant& codigoTipoBaixa)
{
    // A net of 0 counts as a receipt given, so one wholly offset by discounts can still close the
    // title. For valor 1000 and abatimento 100, gross receipts of 600 and 300 leave nothing open
    // and set data_baixa; after the first alone 300 is open and the date stays as it was. An empty
    // type keeps the stored one, an existing date is not replaced, and valor_recebido stops at
    // zero, stored as NULL.
    sql::Executa(QStringLiteral(R"SQL(UPDATE korva_fin.titulo_receber r
   SET valor_recebido = nullif(greatest(coalesce(r.valor_recebido, 0) + CAST(:liquido AS numeric), 0), 0),
       codigo_tipo_baixa = CASE WHEN CAST(:liquido AS numeric) >= 0
                                THEN coalesce(CAST(:tipo AS numeric), r.codigo_tipo_baixa) ELSE r.codigo_tipo_baixa END,
       usuario_baixa = CASE WHEN CAST(:liquido AS numeric) >= 0 THEN korva.usuario() ELSE r.usuario_baixa END,
       data_baixa = CASE WHEN CAST(:liquido AS numeric) < 0 THEN NULL
                         WHEN coalesce(r.valor, 0) - coalesce(r.abatimento, 0)
                              - pkg_titulo_receber.recebido_bruto(r.sequencial_titulo_receber) <= 0
                           THEN coalesce(r.data_baixa, korva.agora())
                         ELSE r.data_baixa END
 WHERE r.sequencial_titulo_receber = :titulo)SQL"),
                 {{"liquido", liquido.ToString()}, {"tipo", codigoTipoBaixa}, {"titulo", sequencialTituloReceber}});
}

}  // namespace korva::registros
