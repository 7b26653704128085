/*
 * Adapts the newer cost-distribution dialog to the older item form by overriding three of its
 * hooks. Vincula stores two callbacks: FormShow uses one to hand back the row's value before the
 * inherited showing, and Referenciada uses the other for the account lookups. AposRecusa aborts,
 * so a refusal inside an inherited handler also ends whatever called it. CalculaTotais stands
 * apart and works out amounts from the header, the item and the stored rows.
 */
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/core/Numeros.h"
#include "src/foundation/data/ConsultaSql.h"

#include "ui_U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include <QLabel>

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe* F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe = nullptr;

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe(QObject* owner)
    : TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(owner)
{
    SetName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe"));
    Tela().lblQtOs->setText(QStringLiteral("Quantidade"));
}

TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe()
{
    // Another instance may have taken the global meanwhile, so only the one it points to clears
    // it.
    if (F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe == this)
        F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe = nullptr;
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::Vincula(platform::db::DataSource& DS_Objeto_Custo_Empenho,
                                                                Contexto contexto, ContextoAntigo antigo)
{
    antigo_ = std::move(antigo);
    TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Vincula(DS_Objeto_Custo_Empenho, std::move(contexto));
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::FormShow()
{
    // Read before the inherited showing, which may put the row in edit and change it.
    if (antigo_.DefineValorAntigo && MainTable) {
        const auto* valor = MainTable->FieldByName(QStringLiteral("VALOR"));
        antigo_.DefineValorAntigo(DBEdit3->text().trimmed().isEmpty() || valor->IsNull() ? platform::Decimal()
                                                                                          : valor->AsDecimal());
    }
    // A commitment refused as the dialog opens keeps the dialog open on it.
    try {
        // The commitment check is the inherited method's last call, so an abort from it skips none
        // of the set-up.
        TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow();
    } catch (const platform::EAbort&) {
    }
    // The older dialog names the destination an account in both charts.
    Tela().lblEmpenho->setText(QStringLiteral("Conta Contábil"));
}

int TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::Referenciada() const
{
    if (antigo_.Referenciada)
        return antigo_.Referenciada();
    return TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Referenciada();
}

// Throws EAbort, so callers must clear fields and set the focus before they call it.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::AposRecusa() { platform::Abort(); }

double TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe::CalculaTotais(double Valor, double& distribuido)
{
    auto& contexto = ContextoDaLinha();
    const auto cabecalho = [&contexto](const char* campo) {
        return contexto.Cabecalho ? contexto.Cabecalho(campo).toDouble() : 0.0;
    };
    const double descontos = cabecalho("DESCONTOS");
    const double totalProdutos = cabecalho("TOTAL_PRODUTOS");
    // With DESCONTOS 10 and TOTAL_PRODUTOS 200 the rate is 5; an item of VALOR_TOTAL 110 and
    // VALOR_MERCADORIA 100 then has a base of 105. A zero product total gives rate 0 instead of a
    // division by zero.
    const double percentual = descontos > 0 && totalProdutos != 0 ? descontos * 100 / totalProdutos : 0;
    const double valorTotal = ValorItem("VALOR_TOTAL").toDouble();
    const double base = percentual <= 0 ? valorTotal : valorTotal - ValorItem("VALOR_MERCADORIA").toDouble() * percentual / 100;
    const QVariant linhas =
        MainTable ? korva::sql::Valor(QStringLiteral(R"SQL(SELECT SUM(valor) FROM korva_mat.objeto_custo_item_entrada
 WHERE codigo_material = :material AND codigo_almoxarifado = :almoxarifado
   AND sequencial_nota_entrada = :nota)SQL"),
                                      {{"material", MainTable->FieldByName(QStringLiteral("CODIGO_MATERIAL"))->Value()},
                                       {"almoxarifado", MainTable->FieldByName(QStringLiteral("CODIGO_ALMOXARIFADO"))->Value()},
                                       {"nota", MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value()}})
                  : QVariant();
    // SUM over no rows is null and counts as 0. With rows of 40, Valor 25 and a base of 105, the
    // result is 65 and `distribuido` 40.
    const double acumulado = korva::Arredonda(2, linhas.isNull() ? 0.0 : linhas.toDouble());
    const double resultado = korva::Arredonda(2, acumulado + Valor);
    distribuido = korva::Arredonda(2, base - resultado);
    return resultado;
}
