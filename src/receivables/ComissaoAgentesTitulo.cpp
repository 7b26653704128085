/*
 * Shows the agents' commissions of one title in a read-only grid. The constructor wires query,
 * data source and grid together and creates the columns, but reads nothing. Abre must then be
 * called with a title key, and again for each other title, to fill the grid.
 */
#include "src/receivables/ComissaoAgentesTitulo.h"

#include "platform/db/Field.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "ui_ComissaoAgentesTitulo.h"

namespace {

// The grid's columns, captioned by the query's aliases.
const char* const kColunas[] = {"Conta Corrente Agente", "Empresa", "Criação", "Liberação", "Status", "Agente",
                                "Razão Social", "Cód. Especie Comissão", "Descrição Espec. Comissão", "Documento",
                                "Valor Base", "Aliquota", "Comissão", "Tipo Comissão", "Descrição Tipo Comissão",
                                "Operação", "Pedido", "Cód. Instrução", "Descrição Instrução", "Titulo Pagar",
                                "Emissão Titulo Pagar", "Vencimento Titulo Pagar"};

}  // namespace

ComissaoAgentesTitulo::ComissaoAgentesTitulo(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::ComissaoAgentesTitulo>())
{
    ui_->setupUi(this);
    Q_Comissao.SetDatabase(&Data_Base());
    Q_Comissao.Name = QStringLiteral("Q_Comissao");
    // Each alias is also a field name used by the grid and by Abre, so renaming one means changing
    // kColunas or the format list too. The account entry key as second sort column gives rows with
    // the same creation date a fixed order.
    Q_Comissao.SQL().SetText(QStringLiteral(R"SQL(SELECT v.id_conta_corrente_agente AS "Conta Corrente Agente",
       v.codigo_empresa AS "Empresa", v.data_criacao AS "Criação", v.data_liberacao AS "Liberação",
       v.status AS "Status", v.codigo_representante AS "Agente", v.razao_social AS "Razão Social",
       v.sequencial_especie_comissao AS "Cód. Especie Comissão",
       v.descricao_especie_comissao AS "Descrição Espec. Comissão", v.documento AS "Documento",
       v.valor_base AS "Valor Base", v.aliquota AS "Aliquota", v.valor_comissao AS "Comissão",
       v.tipo_comissao AS "Tipo Comissão", v.descricao_tipo_comissao AS "Descrição Tipo Comissão",
       v.operacao AS "Operação", v.sequencial_pedido AS "Pedido", v.codigo_instrucao_cobranca AS "Cód. Instrução",
       v.descricao_instrucao AS "Descrição Instrução", v.sequencial_titulo_pagar AS "Titulo Pagar",
       v.emissao_titulo_pagar AS "Emissão Titulo Pagar", v.vencimento_titulo_pagar AS "Vencimento Titulo Pagar"
  FROM korva_fin.v_titulo_conta_corrente_agente v
 WHERE v.sequencial_titulo_receber = :CHAVE
 ORDER BY v.data_criacao, v.id_conta_corrente_agente)SQL"));
    DS_Comissao.SetDataSet(&Q_Comissao);
    // The grid belongs to the generated form; this member is only a shortcut to it.
    grComissao = ui_->grComissao;
    grComissao->SetDataSource(&DS_Comissao);
    grComissao->SetReadOnly(true);
    grComissao->SetOptions(platform::ui::DBGrid::RowSelect | platform::ui::DBGrid::AlwaysShowSelection);
    // One string serves as both field name and caption; fromUtf8 keeps accented names such as
    // "Criação" equal to the query's aliases.
    for (const char* coluna : kColunas) {
        platform::ui::GridColumn* c = grComissao->Columns().Add();
        c->SetFieldName(QString::fromUtf8(coluna));
        c->Title().SetCaption(QString::fromUtf8(coluna));
    }
}

// Defined here, where the generated Ui class is complete, because unique_ptr needs the full type
// to delete it.
ComissaoAgentesTitulo::~ComissaoAgentesTitulo() = default;

void ComissaoAgentesTitulo::Abre(const QVariant& chave)
{
    // Closed before the key changes, so that Open runs the query again instead of keeping the
    // previous title's rows.
    Q_Comissao.Close();
    Q_Comissao.ParamByName(QStringLiteral("CHAVE"))->SetValue(chave);
    Q_Comissao.Open();
    // Set after Open, when the result's fields can be found by name. The format groups thousands
    // and shows two decimals: 1234.5 appears as 1,234.50, with the separators of the locale.
    for (const char* valor : {"Valor Base", "Comissão"})
        Q_Comissao.FieldByName(QString::fromUtf8(valor))->DisplayFormat = QStringLiteral(",0.00");
}
