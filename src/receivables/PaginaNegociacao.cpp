/*
 * Shows the bordero a title belongs to in a grid, with disabled buttons telling whether it went to
 * a bank or a factoring company. The constructor sets up the query, grid and buttons once. Abre
 * then binds the title and bordero keys, reopens the query and marks the buttons from the codes in
 * the row; its result tells the caller whether a bordero was found. Entra works apart from the
 * query and touches just the checkbox.
 */
#include "src/receivables/PaginaNegociacao.h"

#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridColumns.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/receivables/RegrasPaginasTitulo.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::ui::DBGrid;

PaginaNegociacao::PaginaNegociacao(QWidget& pagina)
{
    // The query takes two keys: BORDERO selects the row, while TITULO serves just to find the
    // portfolio through carteira_atual. Every join is a LEFT JOIN, so a bordero lacking a bank,
    // factoring company or account still gives a row. The agency is the bordero's own, or else its
    // account's: with 12 on the bordero and 30 on the account, 12 is used; with null on the
    // bordero, 30 is.
    Q_Bordero.SetDatabase(&Data_Base());
    Q_Bordero.Name = QStringLiteral("Q_Bordero");
    // The bordero's own columns; the portfolio is the title's current one.
    Q_Bordero.SQL().SetText(QStringLiteral(R"SQL(SELECT b.sequencial_bordero, b.data_bordero AS data,
       ca.codigo_carteira || ' - ' || ca.descricao AS carteira,
       (SELECT count(*) FROM korva_fin.titulo_receber t WHERE t.sequencial_bordero = b.sequencial_bordero)
           AS qtd_titulos,
       b.codigo_factoring, b.codigo_factoring || ' - ' || f.nome AS factoring, b.taxa, b.custo_registro,
       b.codigo_banco, b.codigo_banco || ' - ' || bc.nome AS nome_banco,
       CASE WHEN a.sequencial_agencia IS NOT NULL THEN 'Agência: ' || a.codigo_agencia || ' ' || cc.nome END
           AS conta_corrente,
       CASE WHEN p.id_produto_financeiro IS NOT NULL THEN p.id_produto_financeiro || ' - ' || p.descricao END
           AS produto_financeiro,
       0::numeric(15,2) AS valor_taxa_banco, coalesce(b.valor_bruto, 0) AS valor_bruto,
       coalesce(b.valor_juros, 0) AS valor_juros, coalesce(b.valor_tarifa, 0) AS valor_tarifa,
       coalesce(b.recompra, 0) AS recompra, coalesce(b.outras_taxas, 0) AS outras_taxas,
       coalesce(b.valor_liquido, 0) AS valor_liquido, b.codigo_empresa_coligada, b.sequencial_agencia,
       b.codigo_empresa, b.codigo_representante
  FROM korva_fin.bordero b
  LEFT JOIN korva_fin.banco bc ON bc.codigo_banco = b.codigo_banco
  LEFT JOIN korva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = b.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = coalesce(b.sequencial_agencia, cc.sequencial_agencia)
  LEFT JOIN korva_fin.produto_financeiro p ON p.id_produto_financeiro = b.id_produto_financeiro
  LEFT JOIN korva_fin.factoring f ON f.codigo_factoring = b.codigo_factoring
  LEFT JOIN korva_fin.carteira ca ON ca.codigo_carteira = korva_fin.carteira_atual(:TITULO)
 WHERE b.sequencial_bordero = :BORDERO)SQL"));
    DS_Bordero.SetDataSet(&Q_Bordero);

    auto* layout = new QVBoxLayout(&pagina);
    auto* escolha = new QHBoxLayout;
    rbBanco = new QRadioButton(QStringLiteral("Banco"), &pagina);
    rbFactoring = new QRadioButton(QStringLiteral("Factoring"), &pagina);
    // Both may be cleared: the group is not exclusive while the page sets them.
    auto* grupo = new QButtonGroup(&pagina);
    grupo->setExclusive(false);
    // setChecked still works on a disabled button, so the page can mark it while the user can't.
    for (QRadioButton* r : {rbBanco, rbFactoring}) {
        grupo->addButton(r);
        r->setEnabled(false);
        escolha->addWidget(r);
    }
    cbRetornadoCarteira = new QCheckBox(QStringLiteral("Título retornado para a Carteira de Cobrança"), &pagina);
    cbRetornadoCarteira->setEnabled(false);
    escolha->addWidget(cbRetornadoCarteira);
    escolha->addStretch();
    layout->addLayout(escolha);
    grBordero = new DBGrid(&pagina);
    grBordero->setObjectName(QStringLiteral("grBordero"));
    grBordero->SetDataSource(&DS_Bordero);
    grBordero->SetReadOnly(true);
    // Each pair is a field name and its caption. Some selected fields get no column here, among
    // them CODIGO_FACTORING and CODIGO_EMPRESA_COLIGADA, but Abre reads those two, so they must
    // stay in the SELECT.
    for (const auto& [campo, titulo] :
         {std::pair{"SEQUENCIAL_BORDERO", "Borderô"}, std::pair{"DATA", "DATA"}, std::pair{"CARTEIRA", "CARTEIRA"},
          std::pair{"QTD_TITULOS", "QTD_TITULOS"}, std::pair{"FACTORING", "FACTORING"},
          std::pair{"TAXA", "TAXA"}, std::pair{"CUSTO_REGISTRO", "CUSTO_REGISTRO"},
          std::pair{"CODIGO_BANCO", "CODIGO_BANCO"}, std::pair{"NOME_BANCO", "NOME_BANCO"},
          std::pair{"CONTA_CORRENTE", "CONTA_CORRENTE"}, std::pair{"PRODUTO_FINANCEIRO", "PRODUTO_FINANCEIRO"},
          std::pair{"VALOR_TAXA_BANCO", "VALOR_TAXA_BANCO"}, std::pair{"VALOR_BRUTO", "VALOR_BRUTO"},
          std::pair{"VALOR_JUROS", "VALOR_JUROS"}, std::pair{"VALOR_TARIFA", "VALOR_TARIFA"},
          std::pair{"RECOMPRA", "RECOMPRA"}, std::pair{"OUTRAS_TAXAS", "OUTRAS_TAXAS"},
          std::pair{"VALOR_LIQUIDO", "VALOR_LIQUIDO"}}) {
        platform::ui::GridColumn* coluna = grBordero->Columns().Add();
        coluna->SetFieldName(QLatin1String(campo));
        coluna->Title().SetCaption(QString::fromUtf8(titulo));
    }
    layout->addWidget(grBordero);
}

bool PaginaNegociacao::Abre(const QVariant& titulo, const QVariant& bordero)
{
    Q_Bordero.Close();
    Q_Bordero.ParamByName(QStringLiteral("TITULO"))->SetValue(titulo);
    Q_Bordero.ParamByName(QStringLiteral("BORDERO"))->SetValue(bordero);
    Q_Bordero.Open();
    // Cleared before the empty check, so that a mark from an earlier bordero doesn't survive when
    // this one isn't found. In an exclusive group Qt would refuse to uncheck the marked button,
    // which is why the constructor turns exclusivity off.
    rbBanco->setChecked(false);
    rbFactoring->setChecked(false);
    if (Q_Bordero.IsEmpty())
        return false;
    for (const char* campo : {"VALOR_TAXA_BANCO", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA",
                              "OUTRAS_TAXAS", "VALOR_LIQUIDO"})
        Q_Bordero.FieldByName(campo)->DisplayFormat = QStringLiteral("##,###,##0.00");
    // A null code is passed on as an invalid QVariant, so the rule meets one form of absence for
    // all three codes.
    const auto valor = [this](const char* campo) {
        const platform::db::Field* f = Q_Bordero.FieldByName(campo);
        return f->IsNull() ? QVariant() : f->Value();
    };
    // Nenhum leaves both buttons unmarked as cleared above, and the method still returns true: the
    // result speaks of the row found, not of who took the bordero.
    switch (korva::titulo_receber::NegociacaoDoBordero(valor("CODIGO_EMPRESA_COLIGADA"), valor("CODIGO_BANCO"),
                                                       valor("CODIGO_FACTORING"))) {
    case korva::titulo_receber::NegociadoCom::Banco: rbBanco->setChecked(true); break;
    case korva::titulo_receber::NegociadoCom::Factoring: rbFactoring->setChecked(true); break;
    case korva::titulo_receber::NegociadoCom::Nenhum: break;
    }
    return true;
}

void PaginaNegociacao::Entra(bool retornadoCarteira)
{
    // False leaves the box as it stands.
    if (retornadoCarteira)
        cbRetornadoCarteira->setChecked(true);
}
