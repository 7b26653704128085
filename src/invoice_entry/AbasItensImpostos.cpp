#include "src/invoice_entry/AbasItensImpostos.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/invoice_entry/CabecalhoNotaEntrada.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/ItensNotaEntrada.h"
#include "src/invoice_entry/OutraTributacaoNotaEntrada.h"
#include "src/invoice_entry/TotaisNotaEntrada.h"
#include "src/invoice_entry/TributacaoNotaEntrada.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Tributacao_Novo.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"
#include "src/foundation/forms/MenuPopup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

namespace korva::nota_entrada {

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Query;
using namespace platform::ui;

namespace {

const char* const kColunasItens[][2] = {
    {"SELECIONADO", "Sel."},        {"CODIGO_MATERIAL", "Código"},     {"NOME_MATERIAL", "Nome"},
    {"CODIGO_ALMOXARIFADO", "Almox."}, {"QUANTIDADE_CONVERSAO", "Quantidade"}, {"UNIDADE_ENTRADA", "Und"},
    {"VALOR_UNITARIO_ITEM", "Unitário"}, {"VALOR_TOTAL", "Valor Total"}, {"PERCENTUAL_DESCONTO_ITEM", "% Desconto"},
    {"VALOR_DESCONTO_ITEM", "Desconto"}, {"VALOR_UNITARIO", "Custo Médio"}, {"CODIGO_NATUREZA_OPERACAO", "CFOP"},
    {"CODIGO_SITUACAO_TRIBUTARIA", "CST ICMS"}, {"BASE_CALCULO_ICMS", "Base ICMS"}, {"ICMS", "% ICMS"},
    {"VALOR_ICMS_NFE", "Valor ICMS"}, {"VALOR_ICMS_ST", "Valor ST"}, {"SITUACAO_TRIBUTARIA_IPI", "CST IPI"},
    {"VALOR_IPI_NFE", "Valor IPI"}, {"VALOR_DIFERENCIAL_ALIQUOTA", "DIFAL"},
    {"SITUACAO_TRIBUTARIA_PIS", "CST PIS/COFINS"}, {"VALOR_PIS_NFE", "Valor PIS"}, {"VALOR_COFINS_NFE", "Valor COFINS"},
};

const char* const kColunasTributacao[][2] = {
    {"TIPO_IMPOSTO", "Tipo Imposto"}, {"CODIGO_NATUREZA_OPERACAO", "Natureza"},
    {"DESCRICAO_NATUREZA_OPERACAO", "Descrição"}, {"TRIBUTACAO", "Tipo"}, {"BASE_CALCULO", "Base Cálculo"},
    {"ALIQUOTA", "Alíquota"}, {"IMPOSTO_CREDITADO", "Valor Imposto"}, {"OBSERVACOES", "Observações"},
};

const char* const kColunasOutros[][2] = {
    {"NOME_IMPOSTO", "Imposto"}, {"BASE_CALCULO", "Base Cálculo"}, {"ALIQUOTA", "Alíquota"}, {"IMPOSTO_CREDITADO", "Valor"},
};

template <std::size_t N>
void Colunas(DBGrid* grade, platform::db::DataSource& fonte, const char* const (&colunas)[N][2])
{
    grade->SetDataSource(&fonte);
    grade->SetReadOnly(true);
    for (const auto& [campo, titulo] : colunas) {
        GridColumn* coluna = grade->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
}

void Formato(DataSet& d, std::initializer_list<const char*> campos, const char* formato)
{
    for (const char* campo : campos)
        if (auto* f = d.FindField(campo))
            f->DisplayFormat = QString::fromLatin1(formato);
}

bool PodeFocar(QWidget* w) { return w->isVisible() && w->isEnabled(); }

struct ItemDaGrade {
    const char* nome;
    const char* legenda;
    QKeySequence atalho;
    QToolButton* botao;
};

// A grid's popup menu whose items click the grid's buttons; their shortcuts
// work while the grid has the focus.
void MenuDaGrade(DBGrid* grade, const char* nome, std::initializer_list<ItemDaGrade> itens)
{
    auto* menu = new QMenu(grade);
    menu->setObjectName(QLatin1String(nome));
    for (const ItemDaGrade& i : itens)
        korva::ItemMenu(menu, QLatin1String(i.nome), QString::fromUtf8(i.legenda), i.atalho, i.botao)
            ->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    On(grade, &QWidget::customContextMenuRequested,
       [grade, menu](const QPoint& ponto) { menu->popup(grade->viewport()->mapToGlobal(ponto)); });
}

}  // namespace

TAbasItensImpostos::TAbasItensImpostos(const ControlesItensImpostos& controles, DetalheItensImpostos& detalhe)
    : Q_Item_Entrada(&BancoCompartilhado()),
      Q_Grid_Tributacao(&BancoCompartilhado()),
      Q_Outra_Tributacao(&BancoCompartilhado()),
      c_(controles),
      detalhe_(detalhe)
{
    ConfiguraItens();
    ConfiguraTributacao();
    Liga();
    F_Nota_Entrada_Detalhe_Tributacao_Novo.reset(CreateForm<TF_Nota_Entrada_Detalhe_Tributacao_Novo>(nullptr));
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.reset(CreateForm<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo>(nullptr));
    // The rebuild runs once the line is written, inside its save (a delete
    // rebuilds nothing).
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->OnCommit = [this](bool exclusao) {
        if (exclusao)
            return;
        detalhe_.AtualizaDataEntrada();
        GeraTributacao(Chave(), false);
    };
}

TAbasItensImpostos::~TAbasItensImpostos() = default;

void TAbasItensImpostos::ConfiguraItens()
{
    Q_Item_Entrada.SQL().SetText(QStringLiteral(R"SQL(SELECT I.*,
       0 SELECIONADO,
       NVL(I.LIBERADO_VALOR_ICMS_NFE, 0) LIBERADO_VALOR_ICMS_NFE1,
       NVL(I.LIBERADO_VALOR_IPI_NFE, 0) LIBERADO_VALOR_IPI_NFE1,
       NVL(I.LIBERADO_VALOR_PIS_NFE, 0) LIBERADO_VALOR_PIS_NFE1,
       NVL(I.LIBERADO_VALOR_COFINS_NFE, 0) LIBERADO_VALOR_COFINS_NFE1,
       NVL(I.LIBERADO_VALOR_ISS, 0) LIBERADO_VALOR_ISS1,
       M.NOME NOME_MATERIAL,
       M.CODIGO_UNIDADE_MEDIDA UNIDADE_ESTOQUE,
       M.UTILIZA_LOTE_VALIDADE,
       A.NOME NOME_ALMOXARIFADO,
       ST.CODIGO_TIPO_TRIBUTACAO,
       NO.NOME DESCRICAO_NATUREZA_OPERACAO,
       MB.CODIGO_MARCA_BEM, MB.DESCRICAO DESC_MARCA_BEM,
       MO.CODIGO_MODELO_BEM, MO.DESCRICAO DESC_MODELO_BEM,
       LB.DESCRICAO DESC_LOCAL
  FROM KORVA_MAT.ITEM_ENTRADA I
  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL
  JOIN KORVA_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = I.CODIGO_ALMOXARIFADO
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
  LEFT JOIN KORVA_FIS.SITUACAO_TRIBUTARIA ST ON ST.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA
  LEFT JOIN KORVA_MAT.NATUREZA_OPERACAO NO ON NO.CODIGO_NATUREZA_OPERACAO = I.CODIGO_NATUREZA_OPERACAO
  LEFT JOIN KORVA_FIS.MARCA_BEM MB ON MB.ID_MARCA_BEM = I.ID_MARCA_BEM
  LEFT JOIN KORVA_FIS.MODELO_BEM MO ON MO.ID_MODELO_BEM = I.ID_MODELO_BEM
  LEFT JOIN KORVA_FIS.LOCAL LB ON LB.ID_LOCAL = I.ID_LOCAL_BEM
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada
   AND I.CODIGO_ALMOXARIFADO > 0
   AND I.CODIGO_MATERIAL > 0
   AND I.SEQUENCIAL_NOTA_ENTRADA > 0
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)SQL"));
    Upd_Item_Entrada.ModifySQL.SetText(QStringLiteral(R"SQL(UPDATE korva_mat.item_entrada
   SET sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA,
       sequencial_material = :SEQUENCIAL_MATERIAL,
       codigo_material = :CODIGO_MATERIAL,
       codigo_almoxarifado = :CODIGO_ALMOXARIFADO,
       codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO,
       quantidade_conversao = nvl(CAST(:QUANTIDADE_CONVERSAO AS numeric), 0),
       quantidade_und = nvl(CAST(:QUANTIDADE_UND AS numeric), 0),
       unidade_entrada = :UNIDADE_ENTRADA,
       codigo_unidade_medida = :CODIGO_UNIDADE_MEDIDA,
       quantidade = nvl(CAST(:QUANTIDADE AS numeric), 0),
       quantidade_caixa = :QUANTIDADE_CAIXA,
       valor_unitario_item = :VALOR_UNITARIO_ITEM,
       valor_mercadoria = nvl(CAST(:VALOR_MERCADORIA AS numeric), 0),
       valor_total = nvl(CAST(:VALOR_TOTAL AS numeric), 0),
       valor_unitario = nvl(CAST(:VALOR_UNITARIO AS numeric), 0),
       percentual_desconto_item = :PERCENTUAL_DESCONTO_ITEM,
       valor_desconto_item = :VALOR_DESCONTO_ITEM,
       nao_considera_desconto = :NAO_CONSIDERA_DESCONTO,
       desconto_nota = :DESCONTO_NOTA,
       despesas_acessorias = :DESPESAS_ACESSORIAS,
       acrescimo_nota = :ACRESCIMO_NOTA,
       valor_frete = :VALOR_FRETE,
       codigo_situacao_tributaria = :CODIGO_SITUACAO_TRIBUTARIA,
       icms = nvl(CAST(:ICMS AS numeric), 0),
       reducao_icms = nvl(CAST(:REDUCAO_ICMS AS numeric), 0),
       base_calculo_icms = :BASE_CALCULO_ICMS,
       valor_icms_nfe = :VALOR_ICMS_NFE,
       icms_diferido = :ICMS_DIFERIDO,
       credita_icms = nvl(CAST(:CREDITA_ICMS AS numeric), 0),
       valor_icms_destacado_nfe = :VALOR_ICMS_DESTACADO_NFE,
       base_calculo_icms_st = :BASE_CALCULO_ICMS_ST,
       aliquota_icms_st = :ALIQUOTA_ICMS_ST,
       aliquota_reducao_icms_st = :ALIQUOTA_REDUCAO_ICMS_ST,
       valor_icms_st = :VALOR_ICMS_ST,
       formato_icms_st_retido = :FORMATO_ICMS_ST_RETIDO,
       base_calculo_icms_st_retido = :BASE_CALCULO_ICMS_ST_RETIDO,
       aliquota_icms_st_retido = :ALIQUOTA_ICMS_ST_RETIDO,
       aliquota_red_icms_st_retido = :ALIQUOTA_RED_ICMS_ST_RETIDO,
       valor_icms_st_retido = :VALOR_ICMS_ST_RETIDO,
       situacao_tributaria_ipi = :SITUACAO_TRIBUTARIA_IPI,
       ipi = nvl(CAST(:IPI AS numeric), 0),
       base_calculo_ipi = :BASE_CALCULO_IPI,
       valor_ipi = nvl(CAST(:VALOR_IPI AS numeric), 0),
       valor_ipi_nfe = :VALOR_IPI_NFE,
       destaca_ipi_base_calculo_icms = :DESTACA_IPI_BASE_CALCULO_ICMS,
       credita_ipi = nvl(CAST(:CREDITA_IPI AS numeric), 0),
       situacao_tributaria_pis = :SITUACAO_TRIBUTARIA_PIS,
       situacao_tributaria_cofins = :SITUACAO_TRIBUTARIA_COFINS,
       aliquota_percentual_pis = :ALIQUOTA_PERCENTUAL_PIS,
       aliquota_percentual_cofins = :ALIQUOTA_PERCENTUAL_COFINS,
       aliquota_pis = :ALIQUOTA_PIS,
       aliquota_cofins = :ALIQUOTA_COFINS,
       base_calculo_pis = :BASE_CALCULO_PIS,
       base_calculo_cofins = :BASE_CALCULO_COFINS,
       valor_pis_nfe = :VALOR_PIS_NFE,
       valor_cofins_nfe = :VALOR_COFINS_NFE,
       credita_pis = :CREDITA_PIS,
       credita_cofins = :CREDITA_COFINS,
       aliquota_iss = :ALIQUOTA_ISS,
       base_calculo_iss = :BASE_CALCULO_ISS,
       valor_iss = :VALOR_ISS,
       diferencial_aliquota = :DIFERENCIAL_ALIQUOTA,
       base_diferencial_aliquota = :BASE_DIFERENCIAL_ALIQUOTA,
       valor_diferencial_aliquota = :VALOR_DIFERENCIAL_ALIQUOTA,
       aliquota_icms_interno = :ALIQUOTA_ICMS_INTERNO,
       credita_diferencial_aliquota = :CREDITA_DIFERENCIAL_ALIQUOTA,
       valor_imposto_importacao = :VALOR_IMPOSTO_IMPORTACAO,
       base_calculo_importacao = :BASE_CALCULO_IMPORTACAO,
       despesas_aduaneiras = :DESPESAS_ADUANEIRAS,
       iof = :IOF,
       tipo_di = :TIPO_DI,
       numero_di = :NUMERO_DI,
       data_registro_di = :DATA_REGISTRO_DI,
       id_entidade_exportador = :ID_ENTIDADE_EXPORTADOR,
       uf_desembaraco = :UF_DESEMBARACO,
       local_desembaraco = :LOCAL_DESEMBARACO,
       data_desembaraco = :DATA_DESEMBARACO,
       tributacao_alterada_manual = :TRIBUTACAO_ALTERADA_MANUAL,
       liberado_valor_icms_nfe = nvl(CAST(:LIBERADO_VALOR_ICMS_NFE1 AS numeric), 0),
       liberado_valor_ipi_nfe = nvl(CAST(:LIBERADO_VALOR_IPI_NFE1 AS numeric), 0),
       liberado_valor_pis_nfe = nvl(CAST(:LIBERADO_VALOR_PIS_NFE1 AS numeric), 0),
       liberado_valor_cofins_nfe = nvl(CAST(:LIBERADO_VALOR_COFINS_NFE1 AS numeric), 0),
       liberado_valor_iss = nvl(CAST(:LIBERADO_VALOR_ISS1 AS numeric), 0),
       aplicacao_direta = :APLICACAO_DIRETA,
       gerar_ciap_bem = :GERAR_CIAP_BEM,
       valor_base_ciap_bem = :VALOR_BASE_CIAP_BEM,
       valor_original_ciap_bem = :VALOR_ORIGINAL_CIAP_BEM,
       numero_parcela_ciap_bem = :NUMERO_PARCELA_CIAP_BEM,
       imprime_obs_livros = :IMPRIME_OBS_LIVROS,
       imprime_obs_cst_icms_nota = :IMPRIME_OBS_CST_ICMS_NOTA,
       imprime_obs_aliquota_icms = :IMPRIME_OBS_ALIQUOTA_ICMS,
       imprime_obs_aliquota_reducao = :IMPRIME_OBS_ALIQUOTA_REDUCAO,
       imprime_obs_base_calculo_icms = :IMPRIME_OBS_BASE_CALCULO_ICMS,
       imprime_obs_valor_icms = :IMPRIME_OBS_VALOR_ICMS,
       sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA,
       operacao_st_dief = :OPERACAO_ST_DIEF,
       codigo_base_credito = :CODIGO_BASE_CREDITO,
       codigo_tipo_credito = :CODIGO_TIPO_CREDITO,
       credito_presumido_pis_cofins = :CREDITO_PRESUMIDO_PIS_COFINS,
       id_parametro_imp_ent_icms = :ID_PARAMETRO_IMP_ENT_ICMS,
       id_parametro_imp_ent_ipi = :ID_PARAMETRO_IMP_ENT_IPI,
       id_parametro_imp_ent_piscofins = :ID_PARAMETRO_IMP_ENT_PISCOFINS,
       modalidade_icms = :MODALIDADE_ICMS,
       valor_unitario_pauta = :VALOR_UNITARIO_PAUTA,
       aliquota_desoneracao = nvl(CAST(:ALIQUOTA_DESONERACAO AS numeric), 0),
       valor_desoneracao = nvl(CAST(:VALOR_DESONERACAO AS numeric), 0),
       libera_valor_desoneracao = nvl(CAST(:LIBERA_VALOR_DESONERACAO AS numeric), 0),
       possui_excecao_base_pis_cofins = :POSSUI_EXCECAO_BASE_PIS_COFINS,
       deduz_icms_base_pis = :DEDUZ_ICMS_BASE_PIS,
       deduz_icms_base_cofins = :DEDUZ_ICMS_BASE_COFINS,
       deduz_fecp_base_pis = :DEDUZ_FECP_BASE_PIS,
       deduz_fecp_base_cofins = :DEDUZ_FECP_BASE_COFINS,
       difal_valor_combate_pobreza = :DIFAL_VALOR_COMBATE_POBREZA,
       aliquota_estado_origem = :ALIQUOTA_ESTADO_ORIGEM,
       prev_possui_contribuicao = :PREV_POSSUI_CONTRIBUICAO,
       codigo_tipo_imposto = :CODIGO_TIPO_IMPOSTO,
       codigo_tipo_servico = :CODIGO_TIPO_SERVICO,
       credita_icms_st = :CREDITA_ICMS_ST,
       detalhes = :DETALHES,
       utilizacao = :UTILIZACAO,
       iva_inciso = :IVA_INCISO,
       iva_caixa = :IVA_CAIXA
 WHERE sequencial_item_entrada = :OLD_SEQUENCIAL_ITEM_ENTRADA)SQL"));
    Upd_Item_Entrada.InsertSQL.SetText(QStringLiteral(R"SQL(INSERT INTO korva_mat.item_entrada
  (sequencial_item_entrada, sequencial_nota_entrada, sequencial_material, codigo_material, codigo_almoxarifado,
   codigo_natureza_operacao, quantidade_conversao, quantidade_und, unidade_entrada, codigo_unidade_medida,
   quantidade, quantidade_caixa, valor_unitario_item, valor_mercadoria, valor_total,
   valor_unitario, percentual_desconto_item, valor_desconto_item, nao_considera_desconto, desconto_nota,
   despesas_acessorias, acrescimo_nota, valor_frete, codigo_situacao_tributaria, icms,
   reducao_icms, base_calculo_icms, valor_icms_nfe, icms_diferido, credita_icms,
   valor_icms_destacado_nfe, base_calculo_icms_st, aliquota_icms_st, aliquota_reducao_icms_st, valor_icms_st,
   formato_icms_st_retido, base_calculo_icms_st_retido, aliquota_icms_st_retido, aliquota_red_icms_st_retido, valor_icms_st_retido,
   situacao_tributaria_ipi, ipi, base_calculo_ipi, valor_ipi, valor_ipi_nfe,
   destaca_ipi_base_calculo_icms, credita_ipi, situacao_tributaria_pis, situacao_tributaria_cofins, aliquota_percentual_pis,
   aliquota_percentual_cofins, aliquota_pis, aliquota_cofins, base_calculo_pis, base_calculo_cofins,
   valor_pis_nfe, valor_cofins_nfe, credita_pis, credita_cofins, aliquota_iss,
   base_calculo_iss, valor_iss, diferencial_aliquota, base_diferencial_aliquota, valor_diferencial_aliquota,
   aliquota_icms_interno, credita_diferencial_aliquota, valor_imposto_importacao, base_calculo_importacao, despesas_aduaneiras,
   iof, tipo_di, numero_di, data_registro_di, id_entidade_exportador,
   uf_desembaraco, local_desembaraco, data_desembaraco, tributacao_alterada_manual, liberado_valor_icms_nfe,
   liberado_valor_ipi_nfe, liberado_valor_pis_nfe, liberado_valor_cofins_nfe, liberado_valor_iss, aplicacao_direta,
   gerar_ciap_bem, valor_base_ciap_bem, valor_original_ciap_bem, numero_parcela_ciap_bem, imprime_obs_livros,
   imprime_obs_cst_icms_nota, imprime_obs_aliquota_icms, imprime_obs_aliquota_reducao, imprime_obs_base_calculo_icms, imprime_obs_valor_icms,
   sequencial_nota_saida,
   codigo_base_credito, codigo_tipo_credito, credito_presumido_pis_cofins, id_parametro_imp_ent_icms, id_parametro_imp_ent_ipi, id_parametro_imp_ent_piscofins,
   modalidade_icms, valor_unitario_pauta, aliquota_desoneracao, valor_desoneracao, libera_valor_desoneracao, possui_excecao_base_pis_cofins,
   deduz_icms_base_pis, deduz_icms_base_cofins, deduz_fecp_base_pis, deduz_fecp_base_cofins, difal_valor_combate_pobreza, aliquota_estado_origem,
   prev_possui_contribuicao, codigo_tipo_imposto, codigo_tipo_servico, credita_icms_st, detalhes, utilizacao,
   iva_inciso, iva_caixa)
VALUES
  (:SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_MATERIAL, :CODIGO_MATERIAL,
   :CODIGO_ALMOXARIFADO, :CODIGO_NATUREZA_OPERACAO, nvl(CAST(:QUANTIDADE_CONVERSAO AS numeric), 0), nvl(CAST(:QUANTIDADE_UND AS numeric), 0),
   :UNIDADE_ENTRADA, :CODIGO_UNIDADE_MEDIDA, nvl(CAST(:QUANTIDADE AS numeric), 0), :QUANTIDADE_CAIXA,
   :VALOR_UNITARIO_ITEM, nvl(CAST(:VALOR_MERCADORIA AS numeric), 0), nvl(CAST(:VALOR_TOTAL AS numeric), 0), nvl(CAST(:VALOR_UNITARIO AS numeric), 0),
   :PERCENTUAL_DESCONTO_ITEM, :VALOR_DESCONTO_ITEM, :NAO_CONSIDERA_DESCONTO, :DESCONTO_NOTA,
   :DESPESAS_ACESSORIAS, :ACRESCIMO_NOTA, :VALOR_FRETE, :CODIGO_SITUACAO_TRIBUTARIA,
   nvl(CAST(:ICMS AS numeric), 0), nvl(CAST(:REDUCAO_ICMS AS numeric), 0), :BASE_CALCULO_ICMS, :VALOR_ICMS_NFE,
   :ICMS_DIFERIDO, nvl(CAST(:CREDITA_ICMS AS numeric), 0), :VALOR_ICMS_DESTACADO_NFE, :BASE_CALCULO_ICMS_ST,
   :ALIQUOTA_ICMS_ST, :ALIQUOTA_REDUCAO_ICMS_ST, :VALOR_ICMS_ST, :FORMATO_ICMS_ST_RETIDO,
   :BASE_CALCULO_ICMS_ST_RETIDO, :ALIQUOTA_ICMS_ST_RETIDO, :ALIQUOTA_RED_ICMS_ST_RETIDO, :VALOR_ICMS_ST_RETIDO,
   :SITUACAO_TRIBUTARIA_IPI, nvl(CAST(:IPI AS numeric), 0), :BASE_CALCULO_IPI, nvl(CAST(:VALOR_IPI AS numeric), 0),
   :VALOR_IPI_NFE, :DESTACA_IPI_BASE_CALCULO_ICMS, nvl(CAST(:CREDITA_IPI AS numeric), 0), :SITUACAO_TRIBUTARIA_PIS,
   :SITUACAO_TRIBUTARIA_COFINS, :ALIQUOTA_PERCENTUAL_PIS, :ALIQUOTA_PERCENTUAL_COFINS, :ALIQUOTA_PIS,
   :ALIQUOTA_COFINS, :BASE_CALCULO_PIS, :BASE_CALCULO_COFINS, :VALOR_PIS_NFE,
   :VALOR_COFINS_NFE, :CREDITA_PIS, :CREDITA_COFINS, :ALIQUOTA_ISS,
   :BASE_CALCULO_ISS, :VALOR_ISS, :DIFERENCIAL_ALIQUOTA, :BASE_DIFERENCIAL_ALIQUOTA,
   :VALOR_DIFERENCIAL_ALIQUOTA, :ALIQUOTA_ICMS_INTERNO, :CREDITA_DIFERENCIAL_ALIQUOTA, :VALOR_IMPOSTO_IMPORTACAO,
   :BASE_CALCULO_IMPORTACAO, :DESPESAS_ADUANEIRAS, :IOF, :TIPO_DI,
   :NUMERO_DI, :DATA_REGISTRO_DI, :ID_ENTIDADE_EXPORTADOR, :UF_DESEMBARACO,
   :LOCAL_DESEMBARACO, :DATA_DESEMBARACO, :TRIBUTACAO_ALTERADA_MANUAL, nvl(CAST(:LIBERADO_VALOR_ICMS_NFE1 AS numeric), 0),
   nvl(CAST(:LIBERADO_VALOR_IPI_NFE1 AS numeric), 0), nvl(CAST(:LIBERADO_VALOR_PIS_NFE1 AS numeric), 0), nvl(CAST(:LIBERADO_VALOR_COFINS_NFE1 AS numeric), 0), nvl(CAST(:LIBERADO_VALOR_ISS1 AS numeric), 0),
   :APLICACAO_DIRETA, :GERAR_CIAP_BEM, :VALOR_BASE_CIAP_BEM, :VALOR_ORIGINAL_CIAP_BEM,
   :NUMERO_PARCELA_CIAP_BEM, :IMPRIME_OBS_LIVROS, :IMPRIME_OBS_CST_ICMS_NOTA, :IMPRIME_OBS_ALIQUOTA_ICMS,
   :IMPRIME_OBS_ALIQUOTA_REDUCAO, :IMPRIME_OBS_BASE_CALCULO_ICMS, :IMPRIME_OBS_VALOR_ICMS, :SEQUENCIAL_NOTA_SAIDA,
   :CODIGO_BASE_CREDITO, :CODIGO_TIPO_CREDITO, :CREDITO_PRESUMIDO_PIS_COFINS, :ID_PARAMETRO_IMP_ENT_ICMS,
   :ID_PARAMETRO_IMP_ENT_IPI, :ID_PARAMETRO_IMP_ENT_PISCOFINS, :MODALIDADE_ICMS, :VALOR_UNITARIO_PAUTA,
   nvl(CAST(:ALIQUOTA_DESONERACAO AS numeric), 0), nvl(CAST(:VALOR_DESONERACAO AS numeric), 0), nvl(CAST(:LIBERA_VALOR_DESONERACAO AS numeric), 0), :POSSUI_EXCECAO_BASE_PIS_COFINS,
   :DEDUZ_ICMS_BASE_PIS, :DEDUZ_ICMS_BASE_COFINS, :DEDUZ_FECP_BASE_PIS, :DEDUZ_FECP_BASE_COFINS,
   :DIFAL_VALOR_COMBATE_POBREZA, :ALIQUOTA_ESTADO_ORIGEM, :PREV_POSSUI_CONTRIBUICAO, :CODIGO_TIPO_IMPOSTO,
   :CODIGO_TIPO_SERVICO, :CREDITA_ICMS_ST, :DETALHES, :UTILIZACAO, :IVA_INCISO, :IVA_CAIXA))SQL"));
    Upd_Item_Entrada.DeleteSQL.SetText(
        QStringLiteral("DELETE FROM korva_mat.item_entrada WHERE sequencial_item_entrada = :OLD_SEQUENCIAL_ITEM_ENTRADA"));
    Q_Item_Entrada.UpdateObject = &Upd_Item_Entrada;
    Q_Item_Entrada.SetCachedUpdates(true);
    Colunas(c_.grd_Itens, DS_Item_Entrada, kColunasItens);

    Q_Item_Entrada.AfterOpen = [](DataSet& itens) {
        Formato(itens,
                {"VALOR_TOTAL", "VALOR_IPI", "VALOR_MERCADORIA", "ICMS", "IPI", "VALOR_ICMS_ST", "VALOR_ICMS_NFE",
                 "BASE_CALCULO_ICMS", "BASE_CALCULO_ICMS_ST", "VALOR_FRETE", "VALOR_IPI_NFE", "BASE_CALCULO_IPI",
                 "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_ISS",
                 "VALOR_ISS", "DESPESAS_ACESSORIAS", "DESPESAS_ADUANEIRAS", "IOF", "BASE_CALCULO_IMPORTACAO",
                 "VALOR_IMPOSTO_IMPORTACAO", "VALOR_ICMS_ST_RETIDO", "DESCONTO_NOTA", "BASE_DIFERENCIAL_ALIQUOTA",
                 "VALOR_DIFERENCIAL_ALIQUOTA", "DIFERENCIAL_ALIQUOTA", "VALOR_ICMS_DESTACADO_NFE"},
                "###,###,##0.00");
        Formato(itens, {"QUANTIDADE_UND", "ICMS_DIFERIDO"}, ",0.0000");
        Formato(itens, {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS", "ALIQUOTA_REDUCAO_ICMS_ST"}, "###,###,##0.0000");
        Formato(itens, {"VALOR_UNITARIO"}, "###,##0.0000000");
        Formato(itens, {"VALOR_UNITARIO_ITEM"}, ",0.0000000");
        Formato(itens, {"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"}, ",0.00");
        Formato(itens, {"ALIQUOTA_ICMS_ST", "ALIQUOTA_ICMS_INTERNO", "ALIQUOTA_ISS", "ALIQUOTA_ICMS_ST_RETIDO",
                        "ALIQUOTA_RED_ICMS_ST_RETIDO"},
                "#0.00");
        Formato(itens, {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"}, "#0.0000");
    };
    Q_Item_Entrada.BeforeInsert = [this](DataSet&) { vSelecao = false; };
    Q_Item_Entrada.BeforeEdit = [this](DataSet&) { vSelecao = false; };
    Q_Item_Entrada.AfterInsert = [this](DataSet& item) {
        if (FormularioItem)
            PadroesNovoItem(item, ContextoDosItens(), *FormularioItem);
    };
    Q_Item_Entrada.AfterEdit = [this](DataSet& item) { PadroesItemEditado(item, ContextoDosItens()); };
    Q_Item_Entrada.BeforePost = [this](DataSet& item) {
        if (!FormularioItem)
            return;
        ContextoItemEntrada contexto = detalhe_.ContextoItem();
        contexto.vSelecao = vSelecao;
        VerificaItemEntrada(item, contexto, *FormularioItem);
    };
    Q_Item_Entrada.AfterPost = [this](DataSet& itens) {
        if (!FormularioItem)
            return;
        AcoesItens acoes;
        acoes.GravaCabecalho = [this](DataSet&) { detalhe_.GravaCabecalho(); };
        if (!AposGravarItem(itens, detalhe_.CabecalhoNota(), ContextoDosItens(), *FormularioItem, acoes))
            return;
        FormularioItem->TravaMaterial(RetornaConfig(QStringLiteral("compra_grade")).toInt() == 1);
        detalhe_.AtualizaDataEntrada();
    };
    // The ticks cannot change while an item is being edited.
    DS_Item_Entrada.OnStateChange = [this](platform::db::DataSource& fonte) {
        const bool editando = fonte.State() == DataSetState::Edit || fonte.State() == DataSetState::Insert;
        c_.grd_Itens->SetReadOnly(true);
        c_.b_MarcarTodos->setEnabled(!editando);
        c_.b_DesmarcarTodos->setEnabled(!editando);
    };
}

void TAbasItensImpostos::ConfiguraTributacao()
{
    Q_Grid_Tributacao.SQL().SetText(SQLGradeTributacao());
    UpdateSQL1.ModifySQL.SetText(QStringLiteral(R"SQL(update korva_mat.tributacao_entrada
   set SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO = :CODIGO_TIPO_IMPOSTO,
       CODIGO_TIPO_TRIBUTACAO = :CODIGO_TIPO_TRIBUTACAO, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
       BASE_CALCULO = :BASE_CALCULO, ALIQUOTA = :ALIQUOTA, IMPOSTO_CREDITADO = :IMPOSTO_CREDITADO,
       OBSERVACOES = :OBSERVACOES, REDUCAO_BASE_ICMS = :REDUCAO_BASE_ICMS, IMPOSTO_CALCULADO = :IMPOSTO_CALCULADO,
       ID_TRIBUTACAO_BASE = :ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP = :ALIQUOTA_ICMS_CORRESP
 where SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA)SQL"));
    UpdateSQL1.InsertSQL.SetText(QStringLiteral(R"SQL(insert into korva_mat.tributacao_entrada
  (SEQUENCIAL_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_TIPO_IMPOSTO, CODIGO_TIPO_TRIBUTACAO,
   CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_CREDITADO, OBSERVACOES, REDUCAO_BASE_ICMS,
   ID_TRIBUTACAO_BASE, ALIQUOTA_ICMS_CORRESP, ORIGEM)
values
  (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_TRIBUTACAO,
   :CODIGO_NATUREZA_OPERACAO, :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_CREDITADO, :OBSERVACOES, :REDUCAO_BASE_ICMS,
   :ID_TRIBUTACAO_BASE, :ALIQUOTA_ICMS_CORRESP, :ORIGEM))SQL"));
    UpdateSQL1.DeleteSQL.SetText(QStringLiteral(
        "delete from korva_mat.tributacao_entrada where SEQUENCIAL_TRIBUTACAO_ENTRADA = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA"));
    Q_Grid_Tributacao.UpdateObject = &UpdateSQL1;
    Q_Grid_Tributacao.SetCachedUpdates(true);
    Colunas(c_.grd_Tributacao, ds_grid_tributacao, kColunasTributacao);
    ds_grid_tributacao.OnDataChange = [this](platform::db::DataSource&, platform::db::Field*) {
        HabilitaBotoesTributacao();
    };
    Q_Grid_Tributacao.AfterOpen = [](DataSet& linhas) {
        Formato(linhas, {"BASE_CALCULO", "IMPOSTO_CREDITADO"}, "#,###,###,##0.00");
        Formato(linhas, {"ALIQUOTA", "ALIQUOTA_ICMS_CORRESP"}, "#,###,###,##0.0000");
    };
    Q_Grid_Tributacao.AfterInsert = [this](DataSet& linha) { IniciaLinhaManual(linha, Chave()); };
    Q_Grid_Tributacao.BeforePost = [this](DataSet& linha) {
        CompletaLinhaManual(linha, c_.Edit1->currentText().trimmed().toDouble(), c_.Label32->text(),
                            detalhe_.CabecalhoNota().FieldByName("CODIGO_EMPRESA")->Value());
    };

    Q_Outra_Tributacao.SQL().SetText(SQLOutraTributacao());
    ConfiguraGravacaoOutraTributacao(Upd_Outra_Tributacao);
    Q_Outra_Tributacao.UpdateObject = &Upd_Outra_Tributacao;
    Q_Outra_Tributacao.SetCachedUpdates(true);
    Colunas(c_.grd_OutrosImpostos, DS_Outra_Tributacao, kColunasOutros);
    Q_Outra_Tributacao.AfterOpen = [](DataSet& linhas) {
        Formato(linhas, {"BASE_CALCULO", "IMPOSTO_CREDITADO"}, "##,###,##0.00");
        Formato(linhas, {"ALIQUOTA"}, "##,###,##0.0000");
    };
    Q_Outra_Tributacao.AfterInsert = [this](DataSet& linha) {
        IniciaOutraTributacao(linha, Chave(), c_.Edit1->currentText());
    };
    Q_Outra_Tributacao.BeforePost = [this](DataSet& linha) {
        ContextoOutraTributacao contexto;
        contexto.codigoPais = Q_Outra_Tributacao.ParamByName(QStringLiteral("codigo_pais"))->Value();
        contexto.sequencialCategoria = detalhe_.CabecalhoNota().FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
        contexto.ehFrete = detalhe_.CabecalhoNota().FieldByName("EH_FRETE")->AsInteger();
        const auto* total = detalhe_.CabecalhoNota().FieldByName("VALOR_TOTAL");
        contexto.valorTotalNota = total->IsNull() ? platform::Decimal() : total->AsDecimal();
        auto* janela = F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.get();
        contexto.painelRetencaoVisivel = janela->PanelCodigoRetencao->isVisibleTo(janela);
        contexto.FocaImposto = [janela] { janela->DBEdit4->setFocus(); };
        contexto.FocaBase = [janela] { janela->DBEdit1->setFocus(); };
        VerificaOutraTributacao(linha, contexto);
    };
    DS_Outra_Tributacao.OnDataChange = [this](platform::db::DataSource&, platform::db::Field*) {
        const bool automatica =
            Q_Outra_Tributacao.IsEmpty() || Q_Outra_Tributacao.FieldByName("ORIGEM")->AsString() == u"A";
        const QString situacao = detalhe_.CabecalhoNota().FieldByName("SITUACAO")->AsString();
        c_.b_modifica_tributacao->setEnabled(!automatica);
        c_.b_del_tributacao->setEnabled(!automatica && situacao != u"C" && situacao != u"F");
    };
}

void TAbasItensImpostos::Liga()
{
    On(c_.b_add_item, &QToolButton::clicked, [this] { b_add_itemClick(); });
    On(c_.b_modifica_item, &QToolButton::clicked, [this] { b_modifica_itemClick(); });
    On(c_.b_exclui_item, &QToolButton::clicked, [this] { b_exclui_itemClick(); });
    On(c_.b_MarcarTodos, &QToolButton::clicked, [this] { MarcaItens(1); });
    On(c_.b_DesmarcarTodos, &QToolButton::clicked, [this] { MarcaItens(0); });
    On(c_.grd_Itens, &QAbstractItemView::doubleClicked, [this] { b_modifica_itemClick(); });
    On(c_.cbCampoPesq, qOverload<int>(&QComboBox::activated), [this] { cbCampoPesqClick(); });
    On(c_.edtPesq, &QLineEdit::textChanged, [this] { edtPesqChange(); });
    On(c_.b_gera_tributacao, &QToolButton::clicked, [this] { b_gera_tributacaoClick(); });
    On(c_.b_adiciona_tributacao, &QToolButton::clicked, [this] { b_adiciona_tributacaoClick(); });
    On(c_.b_exclui_tributacao, &QToolButton::clicked, [this] { b_exclui_tributacaoClick(); });
    On(c_.b_add_tributacao, &QToolButton::clicked, [this] { b_add_tributacaoClick(); });
    On(c_.b_modifica_tributacao, &QToolButton::clicked, [this] { b_modifica_tributacaoClick(); });
    On(c_.b_del_tributacao, &QToolButton::clicked, [this] { b_del_tributacaoClick(); });
    On(c_.grd_OutrosImpostos, &QAbstractItemView::doubleClicked, [this] {
        if (c_.b_modifica_tributacao->isEnabled())
            b_modifica_tributacaoClick();
    });
    On(c_.SpeedButton1, &QToolButton::clicked, [this] { SpeedButton1Click(); });
    MenuDaGrade(c_.grd_Itens, "PopupMenuItens",
                {{"Adiciona2", "Adiciona", QKeySequence(Qt::Key_Insert), c_.b_add_item},
                 {"Modifica2", "Modifica", QKeySequence(Qt::Key_Return), c_.b_modifica_item},
                 {"Exclui2", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), c_.b_exclui_item}});
    MenuDaGrade(c_.grd_Tributacao, "PopupMenu5",
                {{"MenuItem1", "Adiciona", QKeySequence(Qt::Key_Insert), c_.b_adiciona_tributacao},
                 {"MenuItem3", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), c_.b_exclui_tributacao}});
    MenuDaGrade(c_.grd_OutrosImpostos, "PopupMenu7",
                {{"Adiciona5", "Adiciona", QKeySequence(Qt::Key_Insert), c_.b_add_tributacao},
                 {"Modifica5", "Modifica", QKeySequence(Qt::Key_Return), c_.b_modifica_tributacao},
                 {"Exclui5", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), c_.b_del_tributacao}});
    On(c_.Edit1->lineEdit(), &QLineEdit::editingFinished, [this] {
        if (c_.Edit1->currentText().trimmed() != naturezaVerificada_)
            Edit1Exit();
    });
    for (DBEdit* valor : {c_.DBEdit26, c_.DBEdit27, c_.DBEdit29})
        valor->OnExit = [this] {
            if (CabecalhoEmEdicao())
                Valor_Total();
        };
}

QVariant TAbasItensImpostos::Chave()
{
    return detalhe_.CabecalhoNota().FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value();
}

bool TAbasItensImpostos::CabecalhoEmEdicao()
{
    const DataSetState s = detalhe_.CabecalhoNota().State();
    return s == DataSetState::Edit || s == DataSetState::Insert;
}

ContextoItens TAbasItensImpostos::ContextoDosItens()
{
    const Query& n = detalhe_.CabecalhoNota();
    auto valor = [&](const char* campo) {
        const auto* f = n.FindField(campo);
        return f ? f->Value() : QVariant();
    };
    ContextoItens c;
    c.sequencialNotaEntrada = valor("SEQUENCIAL_NOTA_ENTRADA");
    c.sequencialCategoria = valor("SEQUENCIAL_CATEGORIA_ENTRADA");
    c.codigoEmpresa = valor("CODIGO_EMPRESA");
    c.codigoPaisNota = valor("CODIGO_PAIS");
    c.codigoPaisEmpresa = detalhe_.CodigoPaisEmpresa();
    c.importacao = valor("IMPORTACAO").toInt();
    c.importada = valor("IMPORTADA").toInt();
    c.descontoCabecalhoTravado = !c_.DBEdit8->isEnabled();
    c.importacaoCat108 = detalhe_.ImportacaoCat108();
    return c;
}

// --- items ------------------------------------------------------------------------

void TAbasItensImpostos::AoExibir() { AbreItens(); }

void TAbasItensImpostos::AbreItens()
{
    Q_Item_Entrada.Close();
    Q_Item_Entrada.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetValue(Chave());
    Q_Item_Entrada.Open();
}

void TAbasItensImpostos::b_add_itemClick()
{
    if (!c_.b_add_item->isEnabled() || !FormularioItem)
        return;
    detalhe_.GravaCabecalho();
    FormularioItem->NovoRegistro(Q_Item_Entrada);
    detalhe_.AtualizaCampos();
    AbreItens();
}

void TAbasItensImpostos::b_modifica_itemClick()
{
    if (!c_.b_modifica_item->isEnabled() || !FormularioItem)
        return;
    if (Q_Item_Entrada.IsEmpty())
        platform::Abort();
    NotaImportadaXML = false;
    FormularioItem->AlteraRegistro(Q_Item_Entrada);
    AbreItens();
}

void TAbasItensImpostos::b_exclui_itemClick()
{
    if (!c_.b_exclui_item->isEnabled() || Q_Item_Entrada.IsEmpty() || !FormularioItem)
        return;
    if (ExcluiItensSelecionados(Q_Item_Entrada, ContextoDosItens(), *FormularioItem))
        AbreItens();
}

void TAbasItensImpostos::MarcaItens(int Valor) { korva::nota_entrada::MarcaItens(Q_Item_Entrada, Valor, vSelecao); }

void TAbasItensImpostos::cbCampoPesqClick()
{
    c_.edtPesq->clear();
    c_.edtPesq->setFocus();
}

void TAbasItensImpostos::edtPesqChange()
{
    const QString texto = c_.edtPesq->text();
    if (texto.isEmpty() || !Q_Item_Entrada.Active())
        return;
    const platform::db::LocateOptions opcoes{true, true};
    if (c_.cbCampoPesq->currentText() == u"Código") {
        bool numero = false;
        const double codigo = texto.toDouble(&numero);
        if (!numero) {
            c_.edtPesq->clear();
            return;
        }
        Q_Item_Entrada.Locate(QStringLiteral("CODIGO_MATERIAL"), codigo, opcoes);
    } else if (c_.cbCampoPesq->currentText() == u"Descrição") {
        Q_Item_Entrada.Locate(QStringLiteral("NOME_MATERIAL"), texto, opcoes);
    }
}

// --- tax lines --------------------------------------------------------------------

void TAbasItensImpostos::GeraTributacaoAusente() { GeraTributacao(Chave(), false); }

void TAbasItensImpostos::AtualizaAba(const QString& aba)
{
    if (aba == u"TabSheetItens") {
        AbreItens();
        return;
    }
    if (aba != u"TabSheetImpostos")
        return;
    const auto naturezas = korva::sql::Abre(QStringLiteral(R"SQL(SELECT DISTINCT codigo_natureza_operacao
  FROM korva_mat.tributacao_entrada
 WHERE sequencial_nota_entrada = :sequencial_nota_entrada
   AND codigo_natureza_operacao IS NOT NULL
 ORDER BY codigo_natureza_operacao)SQL"),
                                        {{"sequencial_nota_entrada", Chave()}});
    c_.Edit1->clear();
    for (naturezas->First(); !naturezas->Eof(); naturezas->Next())
        c_.Edit1->addItem(naturezas->Fields(0)->AsString());
    c_.Edit1->setCurrentIndex(c_.Edit1->count() > 0 ? 0 : -1);
    if (c_.Edit1->currentText().isEmpty())
        c_.Label32->clear();
    AtualizaTributacao();
    AbreOutraTributacao();
}

void TAbasItensImpostos::AbreTributacao()
{
    Q_Grid_Tributacao.Close();
    Q_Grid_Tributacao.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetValue(Chave());
    Q_Grid_Tributacao.ParamByName(QStringLiteral("frete"))
        ->SetValue(detalhe_.CabecalhoNota().FieldByName("EH_FRETE")->AsInteger());
    Q_Grid_Tributacao.Open();
}

void TAbasItensImpostos::AbreOutraTributacao()
{
    const QVariant pais = korva::sql::Valor(QStringLiteral(R"SQL(SELECT pais.codigo_pais
  FROM korva_fis.pais, korva_fis.empresa
 WHERE pais.codigo_pais = empresa.codigo_pais
   AND empresa.codigo_empresa = :codigo_empresa)SQL"),
                                        {{"codigo_empresa", detalhe_.CabecalhoNota().FieldByName("CODIGO_EMPRESA")->Value()}});
    Q_Outra_Tributacao.Close();
    Q_Outra_Tributacao.ParamByName(QStringLiteral("sequencial_nota_entrada"))->SetValue(Chave());
    Q_Outra_Tributacao.ParamByName(QStringLiteral("codigo_pais"))->SetValue(pais);
    Q_Outra_Tributacao.ParamByName(QStringLiteral("frete"))
        ->SetValue(detalhe_.CabecalhoNota().FieldByName("EH_FRETE")->AsInteger());
    Q_Outra_Tributacao.Open();
}

void TAbasItensImpostos::AtualizaTributacao()
{
    const QString natureza = c_.Edit1->currentText().trimmed();
    if (natureza.isEmpty())
        return;
    AbreTributacao();
    AbreOutraTributacao();
    c_.b_gera_tributacao->setEnabled(natureza != u"0");
    if (!Q_Grid_Tributacao.IsEmpty()) {
        Q_Grid_Tributacao.First();
        c_.Edit1->setCurrentText(Q_Grid_Tributacao.FieldByName("CODIGO_NATUREZA_OPERACAO")->AsString());
    }
    // The check runs once: twice would repeat its message.
    if (!c_.Edit1->currentText().trimmed().isEmpty())
        Edit1Exit();
}

void TAbasItensImpostos::Edit1Exit()
{
    const QString texto = c_.Edit1->currentText().trimmed();
    naturezaVerificada_ = texto;
    c_.b_gera_tributacao->setEnabled(!texto.isEmpty() && texto != u"0");
    if (texto.isEmpty())
        return;
    bool numero = false;
    const double codigo = texto.toDouble(&numero);
    if (!numero)
        throw platform::EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(texto));
    const Query& n = detalhe_.CabecalhoNota();
    EstadosNota estados;
    estados.ehFrete = n.FieldByName("EH_FRETE")->AsInteger();
    estados.ufEmpresa = n.FieldByName("UF_EMPRESA")->AsString();
    estados.ufParceiro = n.FieldByName("UF_CLIENTE_FORNECEDOR")->AsString();
    estados.codigoPaisEmpresa = detalhe_.CodigoPaisEmpresa();
    const VerificacaoNatureza v = VerificaNatureza(codigo, estados);
    if (v.resultado != ResultadoNatureza::Valida) {
        MessageDlg(v.Mensagem(), mtError, {mbOK});
        detalhe_.MarcaDivergencia();
        if (PodeFocar(c_.Edit1)) {
            if (v.resultado == ResultadoNatureza::NaoForaDoEstado)
                detalhe_.ExibeAbaImpostos();
            c_.Edit1->setFocus();
            platform::Abort();
        }
    }
    c_.Label32->setText(v.nome);
    AbreTributacao();
}

void TAbasItensImpostos::b_gera_tributacaoClick()
{
    GeraTributacao(NotaImportadaXML ? detalhe_.ChaveNotaImportada() : Chave());
    AtualizaTributacao();
}

void TAbasItensImpostos::HabilitaBotoesTributacao()
{
    const bool abaItens = c_.PageControl1->isTabVisible(c_.PageControl1->indexOf(c_.TabSheetItens));
    c_.b_exclui_tributacao->setEnabled(PodeExcluirLinha(Q_Grid_Tributacao, abaItens));
    if (!abaItens && Q_Grid_Tributacao.IsEmpty())
        c_.b_adiciona_tributacao->setEnabled(true);
}

void TAbasItensImpostos::ExcluiLinha(Query& linhas)
{
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    platform::db::Transaction transacao(BancoCompartilhado());
    linhas.Delete();
    linhas.ApplyUpdates();
    transacao.Commit();
    linhas.CommitUpdates();
}

void TAbasItensImpostos::b_exclui_tributacaoClick()
{
    if (!c_.b_exclui_tributacao->isEnabled())
        return;
    if (Q_Grid_Tributacao.IsEmpty()) {
        MessageDlg(QStringLiteral("Não existe Tributação gerada para ser removida!"), mtWarning, {mbOK});
        platform::Abort();
    }
    ExcluiLinha(Q_Grid_Tributacao);
    AtualizaAba(QStringLiteral("TabSheetImpostos"));
}

void TAbasItensImpostos::b_adiciona_tributacaoClick()
{
    if (!c_.b_adiciona_tributacao->isEnabled())
        return;
    if (c_.Edit1->currentText().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Informe a Natureza de Operação!"), mtError, {mbOK});
        c_.Edit1->setFocus();
        return;
    }
    detalhe_.GravaCabecalho();
    auto& janela = *F_Nota_Entrada_Detalhe_Tributacao_Novo;
    janela.EhFrete = detalhe_.CabecalhoNota().FieldByName("EH_FRETE")->AsInteger();
    janela.Natureza = c_.Edit1->currentText().trimmed().toDouble();
    janela.CodigoEmpresa = detalhe_.CabecalhoNota().FieldByName("CODIGO_EMPRESA")->Value();
    janela.rtipoimposto->setEnabled(true);
    janela.NovoRegistro(Q_Grid_Tributacao);
    detalhe_.MudancaDePagina();
}

void TAbasItensImpostos::b_add_tributacaoClick()
{
    if (!c_.b_add_tributacao->isEnabled())
        return;
    detalhe_.GravaCabecalho();
    PreparaOutraTributacao();
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->NovoRegistro(Q_Outra_Tributacao);
    AtualizaTributacao();
}

void TAbasItensImpostos::b_modifica_tributacaoClick()
{
    if (!c_.b_modifica_tributacao->isEnabled() || Q_Outra_Tributacao.IsEmpty())
        return;
    NotaImportadaXML = false;
    PreparaOutraTributacao();
    F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo->AlteraRegistro(Q_Outra_Tributacao);
    AtualizaTributacao();
}

void TAbasItensImpostos::PreparaOutraTributacao()
{
    auto& janela = *F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo;
    const Query& n = detalhe_.CabecalhoNota();
    janela.EhFrete = n.FieldByName("EH_FRETE")->AsInteger();
    janela.Situacao = n.FieldByName("SITUACAO")->AsString();
    janela.SequencialCategoria = n.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA")->Value();
    if (!Q_Outra_Tributacao.Active())
        AbreOutraTributacao();
    janela.CodigoPais = Q_Outra_Tributacao.ParamByName(QStringLiteral("codigo_pais"))->Value();
}

void TAbasItensImpostos::SpeedButton1Click()
{
    c_.Edit1->setFocus();
    const Query& n = detalhe_.CabecalhoNota();
    QString condicao;
    if (n.FieldByName("EH_FRETE")->AsInteger() != 1) {
        const QString ufEmpresa = n.FieldByName("UF_EMPRESA")->AsString();
        const QString ufParceiro = n.FieldByName("UF_CLIENTE_FORNECEDOR")->AsString();
        condicao = ufEmpresa == ufParceiro ? QStringLiteral("\n   AND TIPO_NATUREZA = 'DE'")
                   : ufParceiro != u"EX"   ? QStringLiteral("\n   AND TIPO_NATUREZA = 'FE'")
                                           : QStringLiteral("\n   AND TIPO_NATUREZA = 'EI'");
    }
    const QVariant escolhida = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT NOME \"Descrição\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                       "  FROM KORVA_MAT.NATUREZA_OPERACAO\n WHERE OPERACAO = 'E'")
            + condicao + QStringLiteral("\n ORDER BY NOME"),
        2, 1, 1, pgWordSearch, {});
    if (!escolhida.isValid() || escolhida.isNull())
        return;
    c_.Edit1->setCurrentText(escolhida.toString());
    Edit1Exit();
}

void TAbasItensImpostos::b_del_tributacaoClick()
{
    if (!c_.b_del_tributacao->isEnabled() || Q_Outra_Tributacao.IsEmpty())
        return;
    ExcluiLinha(Q_Outra_Tributacao);
}

// --- header amounts ---------------------------------------------------------------

void TAbasItensImpostos::atualizaDadosCustoMedioUnitario()
{
    AbreItens();
    if (Q_Item_Entrada.IsEmpty() || !FormularioItem)
        return;
    Q_Item_Entrada.First();
    if (!RecalculaCustoUnitario(Q_Item_Entrada))
        return;
    AbreItens();
    // The bulletin check stays out of these saves; the category's switch
    // comes back afterwards, also after a failure.
    int& solicita = detalhe_.SolicitaBoletimOcorrencia();
    const int anterior = solicita;
    solicita = 0;
    try {
        for (Q_Item_Entrada.First(); !Q_Item_Entrada.Eof(); Q_Item_Entrada.Next()) {
            Q_Item_Entrada.Edit();
            FormularioItem->ValorUnitario();
            Q_Item_Entrada.Post();
        }
    } catch (...) {
        solicita = anterior;
        throw;
    }
    solicita = anterior;
}

void TAbasItensImpostos::PesoNota()
{
    AplicaPesoNota(detalhe_.CabecalhoNota(), korva::nota_entrada::PesoNota(Chave()));
}

void TAbasItensImpostos::Valor_Total() { AplicaValorTotal(detalhe_.CabecalhoNota(), detalhe_.ImportacaoCat108()); }

void TAbasItensImpostos::RecalculaImpostoItens()
{
    AcoesRecalculo acoes;
    acoes.FocaValorProdutos = [this] { c_.DBEdit7->setFocus(); };
    acoes.AposRecalcular = [this] {
        AbreItens();
        AtualizaTributacao();
    };
    Recalculo.Recalcula(detalhe_.CabecalhoNota(), acoes);
}


}  // namespace korva::nota_entrada
