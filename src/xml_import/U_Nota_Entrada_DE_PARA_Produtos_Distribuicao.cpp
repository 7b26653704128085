// The cost rows of the import window: descriptions of the typed account and
// cost object, and the check before a row is posted.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include "platform/core/Exceptions.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/xml_import/DistribuicaoCustoImportacao.h"

using namespace korva::xml;
using platform::db::Field;

void TF_Nota_Entrada_DE_PARA_Produtos::LigaDistribuicaoCusto()
{
    RxMDistribuicaoCusto.FieldByName("CodigoContaContabil")->OnChange = [this](Field& campo) {
        if (campo.IsNull() || gerandoRateio_)
            return;
        const std::optional<QString> descricao =
            DescricaoContaContabil(korva::BancoCompartilhado(), campo.AsDecimal().ToString(), CodigoEmpresa);
        if (!descricao)
            throw platform::Exception(QStringLiteral("Conta Contábil não existe!"));
        RxMDistribuicaoCusto.FieldByName("ContaContabil")->SetAsString(*descricao);
    };
    RxMDistribuicaoCusto.FieldByName("CodigoObjetoCusto")->OnChange = [this](Field& campo) {
        if (campo.AsString().trimmed().isEmpty() || gerandoRateio_)
            return;
        const std::optional<QString> descricao = DescricaoObjetoCusto(korva::BancoCompartilhado(), campo.AsString());
        if (!descricao)
            throw platform::Exception(QStringLiteral("Objeto de Custo não existe!"));
        RxMDistribuicaoCusto.FieldByName("ObjetoCusto")->SetAsString(*descricao);
    };
    RxMDistribuicaoCusto.BeforePost = [this](platform::db::DataSet& tabela) {
        const Field* conta = tabela.FieldByName("CodigoContaContabil");
        const QString recusa = VerificaLinhaDistribuicao(
            tabela.FieldByName("Valor")->AsDecimal(),
            conta->IsNull() ? std::nullopt : std::optional<platform::Decimal>(conta->AsDecimal()));
        if (!recusa.isEmpty())
            throw platform::Exception(recusa);
    };
}
