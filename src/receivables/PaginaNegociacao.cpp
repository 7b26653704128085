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
    Q_Bordero.SetDatabase(&Data_Base());
    Q_Bordero.Name = QStringLiteral("Q_Bordero");
    // The bordero's own columns; the portfolio is the title's current one.
    Q_Bordero.SQL().SetText(QStringLiteral(R"SQL(SELECT b.sequencial_bordero, b.data_bordero AS data,
       ca.codigo_carteira || ' - ' || ca.descricao AS carteira,
       (SELECT count(*) FROM korva_fin.titulo_receber t WHERE t.sequencial_bordero = b.sequencial_bordero)
           AS qtd_titulos,
       b.codigo_banco, b.codigo_banco || ' - ' || bc.nome AS nome_banco, NULL::numeric AS codigo_factoring,
       NULL::numeric AS codigo_empresa_coligada
  FROM korva_fin.bordero b
  LEFT JOIN korva_fin.banco bc ON bc.codigo_banco = b.codigo_banco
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
    for (const auto& [campo, titulo] :
         {std::pair{"SEQUENCIAL_BORDERO", "Borderô"}, std::pair{"DATA", "DATA"}, std::pair{"CARTEIRA", "CARTEIRA"},
          std::pair{"QTD_TITULOS", "QTD_TITULOS"}, std::pair{"CODIGO_BANCO", "CODIGO_BANCO"},
          std::pair{"NOME_BANCO", "NOME_BANCO"}}) {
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
    rbBanco->setChecked(false);
    rbFactoring->setChecked(false);
    if (Q_Bordero.IsEmpty())
        return false;
    const auto valor = [this](const char* campo) {
        const platform::db::Field* f = Q_Bordero.FieldByName(campo);
        return f->IsNull() ? QVariant() : f->Value();
    };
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
    if (retornadoCarteira)
        cbRetornadoCarteira->setChecked(true);
}
