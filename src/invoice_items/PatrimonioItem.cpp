/*
 * Keeps the fixed-asset data of an invoice item in step with the register. The Aplica routines
 * look up what was typed into the item record and write keys, descriptions, rate and life back
 * into it, while the CIAP routines work out, check, generate and delete the instalment rows.
 * Nothing is held between calls: all state lives in the item DataSet and the database, so order
 * matters. The brand must be resolved before the model, instalments must be in the table before
 * their sum is checked, and the assets must be there before they are handed out over the
 * locations.
 */
#include "src/invoice_items/PatrimonioItem.h"

#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_items/ArredondamentoItem.h"

namespace korva::itens_entrada {

using platform::Decimal;
using platform::Rounding;
using platform::db::DataSet;
using platform::db::DataSetState;
using namespace platform::ui;

namespace {

Decimal Dec(const DataSet& item, const char* campo) { return item.FieldByName(QLatin1String(campo))->AsDecimal(); }
QVariant Val(const DataSet& item, const char* campo) { return item.FieldByName(QLatin1String(campo))->Value(); }

// For display columns that some item records do not carry: an absent column is skipped silently.
// Columns the routines depend on are reached through FieldByName instead, whose result is used
// without a test.
void DefineSeExiste(DataSet& item, const char* campo, const QVariant& valor)
{
    if (auto* f = item.FindField(QLatin1String(campo)))
        f->SetValue(valor);
}

bool EmEdicao(const DataSet& item)
{
    return item.State() == DataSetState::Edit || item.State() == DataSetState::Insert;
}

// Numerator of the useful life: a rate of 20 gives 100 / 20 = 5, a rate of 3 gives 33.3333.
const Decimal kCem(100);

}  // namespace

// Reads the flag and the operation from the category row. nvl makes a null flag 0, so it counts as
// no asset control.
ControlePatrimonio ControlePatrimonioDaCategoria(const QVariant& SequencialCategoriaEntrada)
{
    const auto query = korva::sql::Abre(QStringLiteral(R"SQL(SELECT nvl(controle_patrimonial, 0) controle_patrimonial,
       operacao_controle_patrimonial
  FROM korva_mat.categoria_nota_entrada
 WHERE sequencial_categoria_entrada = :categoria)SQL"),
                                        {{"categoria", SequencialCategoriaEntrada}});
    // An unknown category yields the defaults, Controle 0 and an empty operation, for which
    // GeraBens() is false.
    if (query->IsEmpty())
        return {};
    return {query->FieldByName(QStringLiteral("CONTROLE_PATRIMONIAL"))->AsInteger(),
            query->FieldByName(QStringLiteral("OPERACAO_CONTROLE_PATRIMONIAL"))->AsString()};
}

QVariant ProximoCodigoBem() { return korva::sql::Valor(QStringLiteral("SELECT pkg_item_entrada.proximo_codigo_bem()")); }

// Returns true when the code may be used. A blank code passes without a query, since there is
// nothing to collide with; a refusal has already been shown to the user when false comes back.
bool ValidaCodigoBemInicial(const QString& Codigo, const QVariant& CodigoEmpresa, const QVariant& SequencialItemEntrada)
{
    if (Codigo.trimmed().isEmpty())
        return true;
    // The -1 stands in for a null key on both sides, because in SQL a <> against null is never
    // true and the row would drop out. An asset with no item compares as -1 and so blocks the code
    // for item 50, while an asset of item 50 itself does not. For an item without a key yet, an
    // asset of whichever item blocks it.
    const bool existe = korva::sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fis.bem
 WHERE codigo_bem = CAST(:codigo AS numeric)
   AND codigo_empresa = :empresa
   AND nvl(sequencial_item_entrada, -1) <> nvl(CAST(:item AS numeric), -1))SQL"),
                                           {{"codigo", Codigo.trimmed()},
                                            {"empresa", CodigoEmpresa},
                                            {"item", SequencialItemEntrada}});
    if (existe)
        MessageDlg(QStringLiteral("O Código do Bem informado já existe! Por favor verifique"), mtInformation, {mbOK});
    return !existe;
}

// Works in three outcomes: no depreciation (nothing shown), depreciation without a rate (shown,
// life and rate left open for typing), and depreciation with a rate (shown and locked, with both
// values taken from the category).
CategoriaBem AplicaCategoriaBem(DataSet& item)
{
    const auto categoria = korva::sql::Abre(QStringLiteral(R"SQL(SELECT calcular_depreciacao, taxa_depreciacao, descricao
  FROM korva_fis.categoria
 WHERE id_categoria = :id_categoria)SQL"),
                                            {{"id_categoria", Val(item, "ID_CATEGORIA_BEM")}});
    // A category that is not found is handled like one that does not depreciate: the description
    // is cleared and the flag becomes 0.
    const bool achou = !categoria->IsEmpty();
    const int calcula = achou ? categoria->FieldByName(QStringLiteral("CALCULAR_DEPRECIACAO"))->AsInteger() : 0;
    const Decimal taxa = achou ? categoria->FieldByName(QStringLiteral("TAXA_DEPRECIACAO"))->AsDecimal() : Decimal();
    DefineSeExiste(item, "DESC_CATEGORIA", achou ? categoria->FieldByName(QStringLiteral("DESCRICAO"))->Value() : QVariant());
    DefineSeExiste(item, "CALCULAR_DEPRECIACAO", calcula);
    // Returns before the rate and life are touched, so the item keeps whatever values it had in
    // them.
    if (calcula != 1)
        return {false, false};
    // Also guards the division below, which needs a rate other than 0.
    if (taxa == Decimal())
        return {true, false};
    item.FieldByName(QStringLiteral("TAXA_DEPRECIACAO_BEM"))->SetAsDecimal(taxa);
    // Same formula and rounding as AplicaTaxaDepreciacao, so a rate gives the same life whether it
    // was typed or came from the category: 12 gives 8.3333 either way. Change both together.
    item.FieldByName(QStringLiteral("VIDA_UTIL_BEM"))->SetAsDecimal(kCem.Divide(taxa, 4, Rounding::HalfAwayFromZero));
    return {true, true};
}

namespace {

// Copies the looked-up columns into the item, or clears them when the
// lookup found no row.
void CopiaConsulta(DataSet& item, const platform::db::DataSet& consulta,
                   std::initializer_list<std::pair<const char*, const char*>> campos)
{
    const bool achou = !consulta.IsEmpty();
    // Each pair is item column first, lookup column second. Destinations missing from the item are
    // passed over, so display columns are optional here too.
    for (const auto& [destino, origem] : campos)
        DefineSeExiste(item, destino, achou ? consulta.FieldByName(QLatin1String(origem))->Value() : QVariant());
}

// A column the record does not have counts as empty, as do null and text made only of spaces, so
// the callers leave early in all three cases.
bool Vazio(const DataSet& item, const char* campo)
{
    const auto* f = item.FindField(QLatin1String(campo));
    return !f || f->IsNull() || f->AsString().trimmed().isEmpty();
}

}  // namespace

// Writes ID_MARCA_BEM, which AplicaModeloBem filters by, so after a change of brand this has to
// run first.
void AplicaMarcaBem(DataSet& item)
{
    if (Vazio(item, "CODIGO_MARCA_BEM"))
        return;
    const auto marca = korva::sql::Abre(QStringLiteral(R"SQL(SELECT id_marca_bem, descricao
  FROM korva_fis.marca_bem
 WHERE codigo_marca_bem = :codigo)SQL"),
                                        {{"codigo", Val(item, "CODIGO_MARCA_BEM").toString().trimmed()}});
    CopiaConsulta(item, *marca, {{"ID_MARCA_BEM", "ID_MARCA_BEM"}, {"DESC_MARCA_BEM", "DESCRICAO"}});
}

void AplicaModeloBem(DataSet& item)
{
    // The brand key is required because the query matches the model code within one brand. After a
    // brand code that was not found, ID_MARCA_BEM is null and this returns here.
    if (Vazio(item, "CODIGO_MODELO_BEM") || Vazio(item, "ID_MARCA_BEM"))
        return;
    const auto modelo = korva::sql::Abre(QStringLiteral(R"SQL(SELECT id_modelo_bem, descricao
  FROM korva_fis.modelo_bem
 WHERE codigo_modelo_bem = :codigo
   AND id_marca_bem = CAST(:marca AS numeric))SQL"),
                                         {{"codigo", Val(item, "CODIGO_MODELO_BEM").toString().trimmed()},
                                          {"marca", item.FieldByName(QStringLiteral("ID_MARCA_BEM"))->AsDecimalString()}});
    CopiaConsulta(item, *modelo, {{"ID_MODELO_BEM", "ID_MODELO_BEM"}, {"DESC_MODELO_BEM", "DESCRICAO"}});
}

void AplicaLocalBem(DataSet& item)
{
    if (Vazio(item, "ID_LOCAL_BEM"))
        return;
    // The key itself is what the user types here, so only the description is copied back, and an
    // unknown place leaves ID_LOCAL_BEM as typed.
    const auto local = korva::sql::Abre(QStringLiteral(R"SQL(SELECT descricao
  FROM korva_fis.local
 WHERE id_local = CAST(:local AS numeric))SQL"),
                                        {{"local", item.FieldByName(QStringLiteral("ID_LOCAL_BEM"))->AsDecimalString()}});
    CopiaConsulta(item, *local, {{"DESC_LOCAL", "DESCRICAO"}});
}

void AplicaTaxaDepreciacao(DataSet& item)
{
    const Decimal taxa = Dec(item, "TAXA_DEPRECIACAO_BEM");
    // A rate of 0 must not reach the division, so it sets the life to 0. AplicaCategoriaBem
    // differs on this point: with a rate of 0 it leaves the life alone.
    item.FieldByName(QStringLiteral("VIDA_UTIL_BEM"))
        ->SetAsDecimal(taxa == Decimal() ? Decimal() : kCem.Divide(taxa, 4, Rounding::HalfAwayFromZero));
}

// Unit cost 1000 with a CIAP credit of 120 gives a base of 880. Both inputs are read from the
// record, so they must be written there before the call.
void BaseDepreciacaoBem(DataSet& item, bool EntradasAlteradas)
{
    auto* base = item.FieldByName(QStringLiteral("VALOR_BASE_DEPRECIACAO_BEM"));
    // With unchanged inputs a base other than 0 is kept, which lets a value typed by the user
    // survive. A base of 0 is treated as not filled in yet.
    if (!EntradasAlteradas && !base->IsNull() && base->AsDecimal() != Decimal())
        return;
    base->SetAsDecimal(Dec(item, "VALOR_UNITARIO") - Dec(item, "VALOR_BASE_CIAP_BEM"));
}

// Expects the new cost to be in VALOR_UNITARIO already. If it went from 1000 to 1050 the base is
// recomputed; if it stayed at 1000 only an empty or zero base is filled.
void BaseDepreciacaoAposCustoMedio(DataSet& item, int ControlePatrimonial, const Decimal& CustoAntes)
{
    const Decimal custo = Dec(item, "VALOR_UNITARIO");
    if (ControlePatrimonial != 1 || custo <= Decimal())
        return;
    BaseDepreciacaoBem(item, custo != CustoAntes);
}

Decimal ValorParcelaCiap(const Decimal& Credito, int NumeroParcelas)
{
    // Keeps a zero count away from the division, and treats a negative count the same way.
    if (NumeroParcelas <= 0)
        return Decimal();
    // For example, 1000 in 48 instalments is 20.8333..., stored as 20.833.
    return Credito.Divide(Decimal(NumeroParcelas), 3, Rounding::HalfAwayFromZero);
}

// The checks run in order and stop at the first failure, so the user sees one message at a time.
bool ValidaGerarParcelasCiap(const QVariant& NumeroParcelas, const QVariant& Credito)
{
    // toInt gives 0 for text that is not a whole number, so such input is refused here along with
    // 0 and negative counts.
    if (NumeroParcelas.isNull() || NumeroParcelas.toString().trimmed().isEmpty() || NumeroParcelas.toInt() <= 0) {
        MessageDlg(QStringLiteral("O número de parcelas do CIAP deve ser informado. Por favor verifique!"), mtError,
                   {mbOK});
        return false;
    }
    // The null test comes first so that Parse is not handed the empty text of a null value.
    if (Credito.isNull() || Decimal::Parse(Credito.toString()) <= Decimal()) {
        MessageDlg(QStringLiteral("O Valor Crédito do CIAP deve ser maior que zero. Por favor verifique!"), mtError,
                   {mbOK});
        return false;
    }
    return true;
}

void GeraParcelasCiap(const QVariant& SequencialItemEntrada, const QVariant& NumeroParcelas, const Decimal& Credito,
                      const Decimal& ValorParcela)
{
    // The amounts are sent as decimal text and cast to numeric on the server, so they do not pass
    // through binary floating point.
    korva::sql::Executa(QStringLiteral(R"SQL(CALL pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(
    CAST(:sequencial_item_entrada AS numeric), CAST(:numero_parcelas AS numeric),
    CAST(:valor_credito AS numeric), CAST(:valor_parcela AS numeric)))SQL"),
                        {{"sequencial_item_entrada", SequencialItemEntrada},
                         {"numero_parcelas", NumeroParcelas},
                         {"valor_credito", Credito.ToString()},
                         {"valor_parcela", ValorParcela.ToString()}});
}

// Compares the item record with the instalment rows in the table, so the rows have to be written
// before this is called. An item without the CIAP flag passes without a query.
bool ValidaSomaParcelaCiap(const DataSet& item)
{
    if (item.FieldByName(QStringLiteral("GERAR_CIAP_BEM"))->AsInteger() != 1)
        return true;
    // An aggregate without GROUP BY returns exactly one row even when nothing matches, so the
    // fields can be read without an empty test; nvl turns the null sum into 0.
    const auto parcelas = korva::sql::Abre(QStringLiteral(R"SQL(SELECT count(*) quantidade, nvl(sum(valor), 0) total
  FROM korva_mat.item_entrada_bem_ciap
 WHERE sequencial_item_entrada = :item)SQL"),
                                           {{"item", Val(item, "SEQUENCIAL_ITEM_ENTRADA")}});
    const int quantidade = parcelas->FieldByName(QStringLiteral("QUANTIDADE"))->AsInteger();
    const QString rodape = QStringLiteral("\rPor favor, verifique na aba CIAP dentro da aba Patrimônio!");
    // Tested before the count comparison so that instalments never generated get their own message
    // instead of a mismatch.
    if (quantidade == 0) {
        MessageDlg(QStringLiteral("As parcelas do CIAP não foram geradas. ") + rodape, mtInformation, {mbOK});
        return false;
    }
    if (quantidade != item.FieldByName(QStringLiteral("NUMERO_PARCELA_CIAP_BEM"))->AsInteger()) {
        MessageDlg(QStringLiteral("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. ")
                       + rodape,
                   mtInformation, {mbOK});
        return false;
    }
    const Decimal total = parcelas->FieldByName(QStringLiteral("TOTAL"))->AsDecimal();
    const Decimal credito = Dec(item, "VALOR_BASE_CIAP_BEM");
    // Both sides are rounded to 4 places before the comparison, so digits beyond the fourth cannot
    // cause a refusal: 1000.00001 agrees with 1000, while 1000.0002 does not.
    if (Redonda(total, 4) != Redonda(credito, 4)) {
        const auto formata = [](const Decimal& v) { return korva::FormatFloat(QStringLiteral("#,##0.00"), v); };
        MessageDlg(QStringLiteral("A Soma das parcelas do CIAP (R$ %1) não confere com o valor do Crédito (R$ %2). "
                                  "\rPor favor, verifique os valores na aba CIAP dentro da aba Patrimônio!")
                       .arg(formata(total), formata(credito)),
                   mtInformation, {mbOK});
        return false;
    }
    return true;
}

void ExcluiParcelasCiap(const QVariant& SequencialItemEntrada)
{
    korva::sql::Executa(QStringLiteral("DELETE FROM korva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = :item"),
                        {{"item", SequencialItemEntrada}});
}

// The transaction is not used in the body; the parameter makes the caller supply one, since
// several server calls have to succeed or fail together. CodigoBemNovo is input and output: it
// comes in as the wanted code and leaves changed only on a conflict.
void GerarBem(platform::db::Transaction&, DataSet& item, QString& CodigoBemNovo)
{
    const QVariant chave = Val(item, "SEQUENCIAL_ITEM_ENTRADA");
    korva::sql::Executa(QStringLiteral("CALL pkg_item_entrada.gera_item_entrada_bem(CAST(:item AS numeric), "
                                       "CAST(:quantidade AS numeric))"),
                        {{"item", chave}, {"quantidade", item.FieldByName(QStringLiteral("QUANTIDADE_UND"))->AsDecimalString()}});
    korva::sql::Executa(QStringLiteral("CALL pkg_item_entrada.excluir_bem(CAST(:item AS numeric))"), {{"item", chave}});
    // Here the item key is not wrapped in nvl, so the item must already have one. An asset linked
    // to no item compares as -1 and therefore counts as a conflict.
    const bool conflito = korva::sql::Existe(QStringLiteral(R"SQL(SELECT 1
  FROM korva_fis.bem
 WHERE codigo_bem = CAST(:codigo AS numeric)
   AND nvl(sequencial_item_entrada, -1) <> CAST(:item AS numeric))SQL"),
                                             {{"codigo", CodigoBemNovo.trimmed()}, {"item", chave}});
    // Without a conflict the two calls above are all the work; the code and the item stay as they
    // are.
    if (!conflito)
        return;
    // Must come before incluir_bem, which receives the replacement code as codigo_bem_inicial and
    // not the one still standing in the item.
    CodigoBemNovo = ProximoCodigoBem().toString();
    // num hands over numbers as decimal text for the numeric casts, and txt serves the varchar
    // ones; a new parameter needs the helper that matches its cast.
    const auto num = [&item](const char* campo) { return item.FieldByName(QLatin1String(campo))->AsDecimalString(); };
    const auto txt = [&item](const char* campo) { return item.FieldByName(QLatin1String(campo))->AsString(); };
    korva::sql::Executa(QStringLiteral(R"SQL(CALL pkg_item_entrada.incluir_bem(
    CAST(:sequencial_nota_entrada AS numeric), CAST(:quantidade AS numeric), CAST(:sequencial_item_entrada AS numeric),
    CAST(:descricao_bem AS varchar), CAST(:complemento_bem AS varchar), CAST(:id_categoria_bem AS numeric),
    CAST(:id_marca_bem AS numeric), CAST(:id_modelo_bem AS numeric), CAST(:valor_total AS numeric),
    CAST(:valor_base_depreciacao_bem AS numeric), CAST(:vida_util_bem AS numeric),
    CAST(:taxa_depreciacao_bem AS numeric), CAST(:valor_depreciacao_acumulada AS numeric),
    CAST(:codigo_objeto_custo_bem AS varchar), CAST(:id_local_bem AS varchar), CAST(:responsavel_bem AS varchar),
    CAST(:id_bem AS numeric), CAST(:observacao_local_bem AS varchar), CAST(:codigo_bem_inicial AS varchar),
    CAST(:valor_base_ciap AS numeric), CAST(:credita_pis AS numeric), CAST(:aliquota_pis AS numeric),
    CAST(:credita_cofins AS numeric), CAST(:aliquota_cofins AS numeric), CAST(:id_agregado AS varchar),
    CAST(:numero_parcela_ciap_bem AS numeric), CAST(:valor_original_ciap_bem AS numeric)))SQL"),
                        {{"sequencial_nota_entrada", num("SEQUENCIAL_NOTA_ENTRADA")},
                         {"quantidade", num("QUANTIDADE_UND")},
                         {"sequencial_item_entrada", num("SEQUENCIAL_ITEM_ENTRADA")},
                         {"descricao_bem", txt("DESCRICAO_BEM")},
                         {"complemento_bem", txt("COMPLEMENTO_BEM")},
                         {"id_categoria_bem", num("ID_CATEGORIA_BEM")},
                         {"id_marca_bem", num("ID_MARCA_BEM")},
                         {"id_modelo_bem", num("ID_MODELO_BEM")},
                         {"valor_total", num("VALOR_UNITARIO_ITEM")},
                         {"valor_base_depreciacao_bem", num("VALOR_BASE_DEPRECIACAO_BEM")},
                         {"vida_util_bem", num("VIDA_UTIL_BEM")},
                         {"taxa_depreciacao_bem", num("TAXA_DEPRECIACAO_BEM")},
                         {"valor_depreciacao_acumulada", num("VALOR_DEPRECIACAO_ACUMULADA")},
                         {"codigo_objeto_custo_bem", txt("CODIGO_OBJETO_CUSTO_BEM")},
                         {"id_local_bem", txt("ID_LOCAL_BEM")},
                         {"responsavel_bem", txt("RESPONSAVEL_BEM")},
                         {"id_bem", num("ID_BEM")},
                         {"observacao_local_bem", txt("OBSERVACAO_LOCAL_BEM")},
                         {"codigo_bem_inicial", CodigoBemNovo},
                         {"valor_base_ciap", num("VALOR_BASE_CIAP_BEM")},
                         {"credita_pis", num("CREDITA_PIS")},
                         {"aliquota_pis", num("ALIQUOTA_PIS")},
                         {"credita_cofins", num("CREDITA_COFINS")},
                         {"aliquota_cofins", num("ALIQUOTA_COFINS")},
                         {"id_agregado", txt("ID_AGREGADO")},
                         {"numero_parcela_ciap_bem", num("NUMERO_PARCELA_CIAP_BEM")},
                         {"valor_original_ciap_bem", num("VALOR_ORIGINAL_CIAP_BEM")}});
    // The field can be written only while the record is being edited or inserted. In other states
    // the caller still gets the new code through CodigoBemNovo.
    if (EmEdicao(item))
        item.FieldByName(QStringLiteral("CODIGO_BEM_INICIAL"))->SetAsString(CodigoBemNovo);
}

void AtualizaDadosBemPatrimonio(const DataSet& item, const QVariant& CodigoEmpresa)
{
    // Without an initial code there is no asset of the item to update (read
    // as 0 it would take a register asset coded 0).
    const auto* inicial = item.FieldByName(QStringLiteral("CODIGO_BEM_INICIAL"));
    if (inicial->IsNull() || inicial->AsString().trimmed().isEmpty())
        return;
    // Compared as a number, so leading zeros do not matter: 0012 finds the asset coded 12.
    const Decimal codigo = inicial->AsDecimal();
    // The code is looked up within the company, and the update then goes by id_bem, so an asset of
    // another company with the same code is not touched.
    const QVariant idBem = korva::sql::Valor(QStringLiteral("SELECT id_bem FROM korva_fis.bem "
                                                            "WHERE codigo_empresa = :empresa AND codigo_bem = CAST(:codigo AS numeric)"),
                                             {{"empresa", CodigoEmpresa}, {"codigo", codigo.ToString()}});
    if (idBem.isNull())
        return;
    // Values are passed as they stand in the item. The update sets every listed column, so a field
    // left blank in the item replaces what the asset held.
    const auto v = [&item](const char* campo) { return Val(item, campo); };
    korva::sql::Executa(QStringLiteral(R"SQL(UPDATE korva_fis.bem
   SET descricao = :descricao, complemento = :complemento, id_categoria = :id_categoria, id_marca_bem = :id_marca_bem,
       id_modelo_bem = :id_modelo_bem, valor_aquisicao = :valor_aquisicao,
       valor_base_depreciacao = :valor_base_depreciacao, valor_depreciacao_acumulada = :valor_depreciacao_acumulada,
       vida_util = :vida_util, taxa_depreciacao = :taxa_depreciacao, codigo_objeto_custo = :codigo_objeto_custo,
       id_local = :id_local, responsavel = :responsavel, observacao_local = :observacao_local,
       valor_base_ciap = :valor_base_ciap, credita_pis = :credita_pis, aliquota_pis = :aliquota_pis,
       credita_cofins = :credita_cofins, aliquota_cofins = :aliquota_cofins,
       numero_parcela_ciap = :numero_parcela_ciap, valor_original_ciap = :valor_original_ciap
 WHERE id_bem = :id_bem)SQL"),
                        {{"descricao", v("DESCRICAO_BEM")},
                         {"complemento", v("COMPLEMENTO_BEM")},
                         {"id_categoria", v("ID_CATEGORIA_BEM")},
                         {"id_marca_bem", v("ID_MARCA_BEM")},
                         {"id_modelo_bem", v("ID_MODELO_BEM")},
                         {"valor_aquisicao", v("VALOR_UNITARIO_ITEM")},
                         {"valor_base_depreciacao", v("VALOR_BASE_DEPRECIACAO_BEM")},
                         {"valor_depreciacao_acumulada", v("VALOR_DEPRECIACAO_ACUMULADA")},
                         {"vida_util", v("VIDA_UTIL_BEM")},
                         {"taxa_depreciacao", v("TAXA_DEPRECIACAO_BEM")},
                         {"codigo_objeto_custo", v("CODIGO_OBJETO_CUSTO_BEM")},
                         {"id_local", v("ID_LOCAL_BEM")},
                         {"responsavel", v("RESPONSAVEL_BEM")},
                         {"observacao_local", v("OBSERVACAO_LOCAL_BEM")},
                         {"valor_base_ciap", v("VALOR_BASE_CIAP_BEM")},
                         {"credita_pis", v("CREDITA_PIS")},
                         {"aliquota_pis", v("ALIQUOTA_PIS")},
                         {"credita_cofins", v("CREDITA_COFINS")},
                         {"aliquota_cofins", v("ALIQUOTA_COFINS")},
                         {"numero_parcela_ciap", v("NUMERO_PARCELA_CIAP_BEM")},
                         {"valor_original_ciap", v("VALOR_ORIGINAL_CIAP_BEM")},
                         {"id_bem", idBem}});
}

// An item without locations gives 0, not null, thanks to nvl. The column is read by position
// because the expression has no alias.
Decimal SomaLocalizacaoBem(const QVariant& SequencialItemEntrada)
{
    const auto query = korva::sql::Abre(QStringLiteral("SELECT nvl(sum(quantidade), 0) FROM korva_fis.localizacao_bem "
                                                       "WHERE sequencial_item_entrada = :item"),
                                        {{"item", SequencialItemEntrada}});
    return query->Fields(0)->AsDecimal();
}

bool ValidaSomaLocalizacao(const Decimal& Soma, const Decimal& QuantidadeCompra)
{
    // A sum equal to the purchase quantity passes: 4 of 4 is accepted, 5 of 4 is refused, and a
    // partial 3 of 4 is fine. A sum of 0 is accepted whatever the purchase quantity.
    if (Soma > Decimal() && Soma > QuantidadeCompra) {
        MessageDlg(QStringLiteral("A soma das quantidades não poderá ultrapassar a quantidade Compra do Item da Nota! "),
                   mtError, {mbOK});
        return false;
    }
    return true;
}

// Walks two ordered lists side by side. With quantities 2 and 3 and assets 11 to 15, the first
// location gets 11 and 12 and the second gets 13, 14 and 15.
void DistribuiBensNasLocalizacoes(platform::db::Transaction&, const QVariant& SequencialItemEntrada)
{
    // The join leaves out locations whose cost object is not registered. The fixed order here and
    // in the asset query makes a repeated run give the same distribution.
    const auto localizacoes = korva::sql::Abre(QStringLiteral(R"SQL(SELECT l.codigo_objeto_custo, l.quantidade
  FROM korva_fis.localizacao_bem l
  JOIN korva_ger.objeto_custo o ON o.codigo_objeto_custo = l.codigo_objeto_custo
 WHERE l.sequencial_item_entrada = :item
 ORDER BY l.id_localizacao_bem)SQL"),
                                               {{"item", SequencialItemEntrada}});
    const auto bens = korva::sql::Abre(
        QStringLiteral("SELECT id_bem FROM korva_fis.bem WHERE sequencial_item_entrada = :item ORDER BY id_bem"),
        {{"item", SequencialItemEntrada}});
    bens->First();
    // Ends when either list runs out: locations after the last asset get none, and assets left
    // over after the last location keep the cost object they had.
    for (localizacoes->First(); !localizacoes->Eof() && !bens->Eof(); localizacoes->Next()) {
        const Decimal quantidade = localizacoes->FieldByName(QStringLiteral("QUANTIDADE"))->AsDecimal();
        int tomados = 0;
        while (!bens->Eof()) {
            korva::sql::Executa(QStringLiteral("UPDATE korva_fis.bem SET codigo_objeto_custo = :objeto WHERE id_bem = :id"),
                                {{"objeto", localizacoes->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"))->Value()},
                                 {"id", bens->FieldByName(QStringLiteral("ID_BEM"))->Value()}});
            // Advances before the quantity test, so when the loop breaks the cursor already stands
            // on the first asset of the next location. It must not be rewound between locations.
            bens->Next();
            if (Decimal(++tomados) == quantidade)
                break;
        }
    }
}

}  // namespace korva::itens_entrada
