/*
 * Fills a page with a row of action buttons above a read-only grid of one title's boletos. The
 * buttons carry no logic of their own: each passes its action to the OnAcao hook. Loading the grid
 * and deciding which buttons are enabled are separate calls, so showing another title takes both
 * AbreBoletos and Atualiza.
 */
#include "src/receivables/PaginaBoleto.h"

#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/SQLBoletoTitulo.h"
#include "src/foundation/data/ConsultaSql.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

using korva::titulo_receber::BotoesBoleto;
using korva::titulo_receber::TituloDoBoleto;

PaginaBoleto::PaginaBoleto(QWidget& pagina)
{
    auto* layout = new QVBoxLayout(&pagina);
    auto* barra = new QHBoxLayout;
    // Each button starts disabled and stays so until Atualiza has looked at a title.
    const auto botao = [&](const char* nome, const char* texto, Acao acao) {
        auto* b = new QToolButton(&pagina);
        b->setObjectName(QLatin1String(nome));
        b->setText(QString::fromUtf8(texto));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setEnabled(false);
        barra->addWidget(b);
        // The action is captured by value, since the parameter is gone by the time of a click.
        // OnAcao is looked up at each click, so it may be assigned after construction, and a click
        // without it does nothing. The handler also holds this object, which must live as long as
        // the buttons can be clicked.
        platform::ui::On(b, &QToolButton::clicked, [this, acao] {
            // The boleto unit hooks its operations here.
            if (OnAcao)
                OnAcao(acao);
        });
        return b;
    };
    b_Visualiza = botao("b_Visualiza", "Visualiza", Acao::Visualiza);
    b_Envia = botao("b_Envia", "Envia", Acao::Envia);
    b_Atualizar = botao("b_Atualizar", "Atualizar", Acao::Atualizar);
    b_Substituir = botao("b_Substituir", "Substituir", Acao::Substituir);
    b_Complementar = botao("b_Complementar", "Complementar", Acao::Complementar);
    barra->addStretch();
    layout->addLayout(barra);

    qryTituloReceberBoleto.SetDatabase(&Data_Base());
    qryTituloReceberBoleto.Name = QStringLiteral("qryTituloReceberBoleto");
    // Only the text is set here; the query needs its title parameter and is opened by AbreBoletos.
    qryTituloReceberBoleto.SQL().SetText(korva::titulo_receber::sql_boleto::BoletosDoTitulo());
    DS_TituloReceberBoleto.SetDataSet(&qryTituloReceberBoleto);
    grBoleto = new platform::ui::DBGrid(&pagina);
    grBoleto->setObjectName(QStringLiteral("grBoleto"));
    grBoleto->SetDataSource(&DS_TituloReceberBoleto);
    grBoleto->SetReadOnly(true);
    const std::pair<const char*, const char*> colunas[] = {{"DESCRICAO_ORIGEM", "Origem"},
                                                           {"DATA_CRIACAO", "Criação"},
                                                           {"USUARIO_CRIACAO", "Usuário"},
                                                           {"VALOR_BOLETO", "Valor Boleto"},
                                                           {"JUSTIFICATIVA", "Justificativa"}};
    for (const auto& [campo, titulo] : colunas) {
        platform::ui::GridColumn* c = grBoleto->Columns().Add();
        c->SetFieldName(QString::fromUtf8(campo));
        c->Title().SetCaption(QString::fromUtf8(titulo));
    }
    layout->addWidget(grBoleto);
}

// Closes before changing the parameter, so the reopened query reads the rows of the new title. The
// display format is applied again after every opening.
void PaginaBoleto::AbreBoletos(qint64 titulo)
{
    qryTituloReceberBoleto.Close();
    qryTituloReceberBoleto.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsInteger(titulo);
    qryTituloReceberBoleto.Open();
    qryTituloReceberBoleto.FieldByName("VALOR_BOLETO")->DisplayFormat = QStringLiteral(",0.00");
}

// Gathers the facts about the title and its collection kind in one query and leaves the decision
// to BotoesDoBoleto. The kind comes from the argument, not from the title's row, so a choice not
// yet saved can already change the buttons.
void PaginaBoleto::Atualiza(const QVariant& titulo, const QVariant& especieCobranca)
{
    // The one-row subquery with left joins yields a row even when the title or kind is null or not
    // found; their columns are then null. The first column tells only that a kind was passed, not
    // that it exists. The coalesce makes a null authorisation code count as empty, hence false.
    const auto q = korva::sql::Abre(QStringLiteral(R"SQL(
SELECT CAST(:e AS numeric) IS NOT NULL, t.sequencial_nota_saida IS NOT NULL, c.calculo_faturamento, e.tipo,
       t.origem, coalesce(t.supplier_codigo_autorizacao, '') <> ''
  FROM (SELECT 1) um
  LEFT JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = :t
  LEFT JOIN korva_fin.especie_cobranca e ON e.id_especie_cobranca = CAST(:e AS numeric)
  LEFT JOIN korva.config_korva c ON true
)SQL"),
                                    {{"t", titulo}, {"e", especieCobranca}});
    TituloDoBoleto t;
    if (!q->IsEmpty()) {
        // Fields are read by position, so this order must follow the SELECT list: 0 is the kind
        // test, 5 the authorisation test.
        t.temEspecieCobranca = q->Fields(0)->AsBoolean();
        t.temNotaSaida = q->Fields(1)->AsBoolean();
        t.calculoFaturamento = q->Fields(2)->AsString();
        t.tipoEspecieCobranca = q->Fields(3)->AsString();
        t.origem = q->Fields(4)->AsString();
        t.autorizacaoSupplier = q->Fields(5)->AsBoolean();
    }
    Aplica(korva::titulo_receber::BotoesDoBoleto(t));
}

// Sets all five buttons on every call, so none keeps its state from the previous title.
void PaginaBoleto::Aplica(const BotoesBoleto& b)
{
    b_Visualiza->setEnabled(b.visualiza);
    b_Envia->setEnabled(b.envia);
    b_Atualizar->setEnabled(b.atualizar);
    b_Substituir->setEnabled(b.substituir);
    b_Complementar->setEnabled(b.complementar);
}
