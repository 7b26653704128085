/*
 * Shows, side by side and for reading only, the ICMS, IPI and PIS/COFINS rules identified by three
 * keys. The caller passes the keys to ChamaTela, which stores them and opens the form; showing it
 * runs one query per tax and fills one grid from each. What a grid lists is set by a table of
 * captions, columns and formats, so a new line needs an entry there and a column of that name in
 * the matching query. Resizing shares the width among the three groups.
 */
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "platform/db/Field.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/forms/MolduraToolBar.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QTableWidget>

namespace {

// How a value is turned into text: unchanged, as a number with two decimals, or as a date with its
// time.
enum class Formato { Texto, Taxa, Data };

// One row of a rule's grid: its caption, the query column and how it shows.
struct LinhaRegra {
    const char* legenda;
    // Must be a column returned by the query of the same tax, either one of the rule's own through
    // r.* or an alias such as CATEGORIA.
    const char* coluna;
    // The default lets an entry with just a caption and a column show as plain text.
    Formato formato = Formato::Texto;
};

// The order of the entries is the order of the rows on screen.
const LinhaRegra kLinhasIcms[] = {
    {"Código Regra", "ID_PARAMETRO_IMP_ENT_ICMS"}, {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
    {"Categoria", "CATEGORIA"}, {"UF Origem", "UF_ORIGEM"}, {"UF Destino", "UF_DESTINO"},
    {"Natureza", "DESCRICAO_NATUREZA"}, {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"}, {"NCM", "CODIGO_NCM"},
    {"Data Inicial", "DATA_INICIAL", Formato::Data}, {"Data Final", "DATA_FINAL", Formato::Data},
    {"CFOP", "CODIGO_NATUREZA_OPERACAO"}, {"CST", "CODIGO_SITUACAO_TRIBUTARIA"},
    {"Alíquota", "ALIQUOTA", Formato::Taxa}, {"Redução", "ALIQUOTA_REDUCAO", Formato::Taxa},
    {"ST Interna", "PERC_ST_INTERNO", Formato::Taxa}, {"ST MVA", "PERC_ST_MVA", Formato::Taxa},
    {"ST Redução", "PERC_ST_REDUCAO", Formato::Taxa}, {"Alíquota Diferimento", "ALIQUOTA_DIFERIMENTO", Formato::Taxa},
    {"Usuário Criação", "USUARIO_CRIACAO"}, {"Data Criação", "DATA_CRIACAO", Formato::Data},
    {"Usuário Alteração", "USUARIO_ALTERACAO"}, {"Data Alteração", "DATA_ALTERACAO", Formato::Data},
    {"Alíquota Origem", "ALIQUOTA_ORIGEM", Formato::Taxa}, {"Alíq. ICMS Interno", "ALIQUOTA_ICMS_INTERNO", Formato::Taxa},
    {"Alíquota Diferencial", "ALIQUOTA_DIFERENCIAL", Formato::Taxa}, {"Forma Cálculo", "DESCRICAO_DIFAL_FORMA_CALCULO"},
};

// The supplier code, CNPJ and company name are not columns taken from the rule; they come from the
// kFornecedor join and are null when the rule's entity has no supplier.
const LinhaRegra kLinhasIpi[] = {
    {"Código Regra", "ID_PARAMETRO_IMP_ENT_IPI"}, {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
    {"Categoria", "CATEGORIA"}, {"Fornecedor", "CODIGO_FORNECEDOR"}, {"CNPJ", "CGC"}, {"Razão Social", "RAZAO_SOCIAL"},
    {"NCM", "CODIGO_NCM"}, {"Data Inicial", "DATA_INICIAL", Formato::Data}, {"Data Final", "DATA_FINAL", Formato::Data},
    {"CST", "CODIGO_SITUACAO_TRIBUTARIA"}, {"Alíquota", "ALIQUOTA", Formato::Taxa},
    {"Usuário Criação", "USUARIO_CRIACAO"}, {"Data Criação", "DATA_CRIACAO", Formato::Data},
    {"Usuário Alteração", "USUARIO_ALTERACAO"}, {"Data Alteração", "DATA_ALTERACAO", Formato::Data},
};

// Holds two rates, one for PIS and one for COFINS, because a single rule covers both taxes.
const LinhaRegra kLinhasPisCofins[] = {
    {"Código Regra", "ID_PARAMETRO_IMP_ENT_PISCOFINS"}, {"Código Categoria", "SEQUENCIAL_CATEGORIA_ENTRADA"},
    {"Categoria", "CATEGORIA"}, {"Fornecedor", "CODIGO_FORNECEDOR"}, {"CNPJ", "CGC"}, {"Razão Social", "RAZAO_SOCIAL"},
    {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"}, {"NCM", "CODIGO_NCM"},
    {"Data Inicial", "DATA_INICIAL", Formato::Data}, {"Data Final", "DATA_FINAL", Formato::Data},
    {"Base de Crédito", "CODIGO_BASE_CREDITO"}, {"Tipo de Crédito", "CODIGO_TIPO_CREDITO"},
    {"CST", "CODIGO_SITUACAO_TRIBUTARIA"}, {"Alíquota PIS", "ALIQUOTA_PIS", Formato::Taxa},
    {"Alíquota COFINS", "ALIQUOTA_COFINS", Formato::Taxa}, {"Crédito Presumido", "CREDITO_PRESUMIDO", Formato::Taxa},
    {"Usuário Criação", "USUARIO_CRIACAO"}, {"Data Criação", "DATA_CRIACAO", Formato::Data},
    {"Usuário Alteração", "USUARIO_ALTERACAO"}, {"Data Alteração", "DATA_ALTERACAO", Formato::Data},
};

// The supplier of a rule's entity (its first code when the entity has several).
constexpr char kFornecedor[] = R"SQL(
  LEFT JOIN LATERAL (SELECT f.codigo_fornecedor, f.cgc, f.razao_social
                       FROM korva_mat.fornecedor f
                      WHERE f.id_entidade = r.id_entidade
                      ORDER BY f.codigo_fornecedor
                      LIMIT 1) f ON true)SQL";

QString Texto(const platform::db::Field* campo, Formato formato)
{
    // Tested before the format, so a rate that was not set shows as blank and can be told apart
    // from a rate of zero, which shows two decimals.
    if (campo->IsNull())
        return {};
    switch (formato) {
    case Formato::Taxa: return korva::FormatFloat(QStringLiteral("#,0.00"), campo->AsDecimal());
    // The time is always part of the text, so a date stored without one shows 00:00.
    case Formato::Data: return korva::FormatDateTime(QStringLiteral("dd/mm/yyyy hh:mm"), campo->AsDateTime());
    case Formato::Texto: break;
    }
    return campo->AsString();
}

// Takes the table by reference to an array so that its length N is known at compile time and the
// row count cannot drift from it; the IPI table, for example, gives 15 rows.
template <std::size_t N>
void Preenche(QTableWidget* grade, const platform::db::Query& query, const LinhaRegra (&linhas)[N])
{
    // Removes the cells and captions of an earlier showing, since the same grid is filled again
    // each time.
    grade->clear();
    // Each grid is a vertical card: the captions sit in the row headers and the single column,
    // stretched to the full width, holds the values.
    grade->setColumnCount(1);
    grade->setRowCount(static_cast<int>(N));
    grade->horizontalHeader()->hide();
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList legendas;
    for (std::size_t i = 0; i < N; ++i) {
        legendas << QString::fromUtf8(linhas[i].legenda);
        // Without a rule the captions are still listed beside empty cells. The grid takes
        // ownership of each item it is given, so none is deleted here.
        if (!query.IsEmpty())
            grade->setItem(static_cast<int>(i), 0,
                           new QTableWidgetItem(Texto(query.FieldByName(QLatin1String(linhas[i].coluna)), linhas[i].formato)));
    }
    // Comes after setRowCount because captions are only applied to rows that exist.
    grade->setVerticalHeaderLabels(legendas);
}

}  // namespace

// Prepares the three statements but opens none of them; the keys arrive later through ChamaTela.
TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(QObject* owner)
    : TF_Single_Form5(owner),
      Q_ICMS(&korva::BancoCompartilhado()),
      Q_IPI(&korva::BancoCompartilhado()),
      Q_PISCOFINS(&korva::BancoCompartilhado()),
      ui_(std::make_unique<Ui::TF_Nota_Entrada_Detalhe_Item_RegrasImposto>())
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_RegrasImposto"));
    SetCaption(QStringLiteral("Regras de Impostos de Entrada"));
    MontaCorpo(*this, *ui_);
    gbICMS = ui_->gbICMS;
    gbIPI = ui_->gbIPI;
    gbPISCOFINS = ui_->gbPISCOFINS;
    grdICMS = ui_->grdICMS;
    grdIPI = ui_->grdIPI;
    grdPISCOFINS = ui_->grdPISCOFINS;

    // The category is an inner join, so a rule without a matching category returns nothing, while
    // a missing NCM just leaves that line blank. In the last CASE anything other than 'D', null
    // included, reads as 'Base Única (Por Fora)'.
    Q_ICMS.SQL().SetText(QStringLiteral(R"SQL(SELECT r.*, c.descricao categoria, cf.codigo_ncm,
       CASE r.natureza_estabelecimento WHEN 1 THEN 'Distribuidor' WHEN 2 THEN 'Fabricante'
            WHEN 3 THEN 'Operador Logístico' WHEN 4 THEN 'Importador' END descricao_natureza,
       CASE r.enquadramento_estabelecimento WHEN 1 THEN 'Consumidor' WHEN 2 THEN 'Simples Nacional' END
           descricao_enquadramento,
       CASE WHEN r.difal_forma_calculo = 'D' THEN 'Base Dupla (Por Dentro)' ELSE 'Base Única (Por Fora)' END
           descricao_difal_forma_calculo
  FROM korva_fis.parametro_imp_ent_icms r
  JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = r.sequencial_categoria_entrada
  LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = r.id_classificacao_fiscal
 WHERE r.id_parametro_imp_ent_icms = :id_parametro_imp_ent_icms)SQL"));
    // The supplier join goes between the FROM part and the WHERE. Both added pieces begin with a
    // line break, which keeps the words from running together. The join yields at most one
    // supplier, so a rule is not repeated: an entity with codes 10 and 20 shows 10.
    Q_IPI.SQL().SetText(QStringLiteral(R"SQL(SELECT r.*, c.descricao categoria, cf.codigo_ncm, f.codigo_fornecedor, f.cgc, f.razao_social
  FROM korva_fis.parametro_imp_ent_ipi r
  JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = r.sequencial_categoria_entrada
  LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = r.id_classificacao_fiscal)SQL")
                        + QLatin1String(kFornecedor)
                        + QStringLiteral("\n WHERE r.id_parametro_imp_ent_ipi = :id_parametro_imp_ent_ipi"));
    // The establishment codes are described separately from the ICMS query because they differ: 1
    // is 'Consumidor' there and 'Pessoa Jurídica' here.
    Q_PISCOFINS.SQL().SetText(
        QStringLiteral(R"SQL(SELECT r.*, c.descricao categoria, cf.codigo_ncm, f.codigo_fornecedor, f.cgc, f.razao_social,
       CASE r.enquadramento_estabelecimento WHEN 1 THEN 'Pessoa Jurídica' WHEN 2 THEN 'Pessoa Física'
            WHEN 3 THEN 'Consumidor Final' END descricao_enquadramento
  FROM korva_fis.parametro_imp_ent_piscofins r
  JOIN korva_mat.categoria_nota_entrada c ON c.sequencial_categoria_entrada = r.sequencial_categoria_entrada
  LEFT JOIN korva_fis.classificacao_fiscal cf ON cf.id_classificacao_fiscal = r.id_classificacao_fiscal)SQL")
        + QLatin1String(kFornecedor)
        + QStringLiteral("\n WHERE r.id_parametro_imp_ent_piscofins = :id_parametro_imp_ent_piscofins"));
}

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() = default;

// The keys are stored before ShowModal because FormShow, which takes no arguments, reads them from
// the members while the form is being shown.
void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI,
                                                           double ID_ParametroPISCOFINS)
{
    idIcms_ = ID_ParametroICMS;
    idIpi_ = ID_ParametroIPI;
    idPisCofins_ = ID_ParametroPISCOFINS;
    ShowModal();
    Close();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow()
{
    // Pairs each query with its parameter and key. The name has to match the placeholder in that
    // query's WHERE clause.
    const std::tuple<platform::db::Query*, const char*, double> consultas[] = {
        {&Q_ICMS, "id_parametro_imp_ent_icms", idIcms_},
        {&Q_IPI, "id_parametro_imp_ent_ipi", idIpi_},
        {&Q_PISCOFINS, "id_parametro_imp_ent_piscofins", idPisCofins_}};
    for (const auto& [query, parametro, chave] : consultas) {
        // Closing first makes the query run again with the new key when the form is shown more
        // than once.
        query->Close();
        // The keys are passed as double throughout; whole numbers stay exact in that type up to 2
        // to the power of 53.
        query->ParamByName(QLatin1String(parametro))->SetAsFloat(chave);
        query->Open();
    }
    // Each grid needs the query and the table of its own tax, as the column names differ between
    // them. A key that matched no rule gives a grid with captions only.
    Preenche(grdICMS, Q_ICMS, kLinhasIcms);
    Preenche(grdIPI, Q_IPI, kLinhasIpi);
    Preenche(grdPISCOFINS, Q_PISCOFINS, kLinhasPisCofins);
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::resizeEvent(QResizeEvent* event)
{
    TF_Single_Form5::resizeEvent(event);
    // Takes 100 pixels off for the space around the groups and splits the rest in three: a width
    // of 1000 gives 300 each. Below 100 the result can turn negative, as with 60, which gives -13,
    // so it is limited to 0.
    const int largura = (width() - 100) / 3;
    for (QGroupBox* grupo : {gbICMS, gbIPI, gbPISCOFINS})
        grupo->setFixedWidth(std::max(largura, 0));
}
