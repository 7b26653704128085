#include "src/payables/RegrasCamposTitulo.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"

#include <QHash>

namespace korva::titulo_pagar {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;

namespace {

Field* Campo(const DataSet& T, const char* nome) { return T.FieldByName(QLatin1String(nome)); }

bool Editado(const DataSet& T) { return T.State() == DataSetState::Edit || T.State() == DataSetState::Insert; }

Decimal Valor(const DataSet& T, const char* nome)
{
    const Field* campo = Campo(T, nome);
    return campo->IsNull() ? Decimal(0) : campo->AsDecimal();
}

QDate Dia(const DataSet& T, const char* nome)
{
    const Field* campo = Campo(T, nome);
    return campo->IsNull() ? QDate() : campo->AsDateTime().date();
}

Decimal Percentual(const Decimal& percentual, const Decimal& valor)
{
    return (percentual * valor).Divide(Decimal(100), percentual.Scale() + valor.Scale() + 2,
                                       platform::Rounding::HalfEven);
}

const QHash<QChar, QChar>& Substituicoes()
{
    static const QHash<QChar, QChar> tabela = [] {
        QHash<QChar, QChar> t;
        for (QChar c : QStringLiteral("$@^`~ª´º"))
            t.insert(c, QLatin1Char('.'));
        const auto vogal = [&t](const QString& acentuadas, char base) {
            for (QChar c : acentuadas)
                t.insert(c, QLatin1Char(base));
        };
        vogal(QStringLiteral("ÀÁÂÃÄ"), 'A');
        vogal(QStringLiteral("ÈÉÊË"), 'E');
        vogal(QStringLiteral("ÌÍÎÏ"), 'I');
        vogal(QStringLiteral("ÒÓÔÕÖ"), 'O');
        vogal(QStringLiteral("ÙÚÛÜ"), 'U');
        vogal(QStringLiteral("àáâãä"), 'a');
        vogal(QStringLiteral("èéêë"), 'e');
        vogal(QStringLiteral("ìíîï"), 'i');
        vogal(QStringLiteral("òóôõö"), 'o');
        vogal(QStringLiteral("ùúûü"), 'u');
        return t;
    }();
    return tabela;
}

}  // namespace

QString NormalizaNumeroTitulo(const QString& numero)
{
    QString resultado = numero;
    for (QChar& c : resultado)
        c = Substituicoes().value(c, c);
    return resultado;
}

void AplicaPercentualMulta(DataSet& T)
{
    if (Editado(T) && Valor(T, "JUROS_MULTA") > Decimal(0))
        Campo(T, "MULTA")->SetAsDecimal(Percentual(Valor(T, "JUROS_MULTA"), Valor(T, "VALOR")));
}

void AplicaPercentualMora(DataSet& T)
{
    if (!Editado(T))
        return;
    if (Valor(T, "JUROS_MORA") > Decimal(0))
        Campo(T, "MORA_DIARIA")->SetAsDecimal(Percentual(Valor(T, "JUROS_MORA"), Valor(T, "VALOR")));
    if (!Valor(T, "MORA_DIARIA").IsZero() && !Valor(T, "VALOR_JUROS").IsZero())
        Campo(T, "VALOR_JUROS")->SetAsInteger(0);
}

void AplicaValorJuros(DataSet& T)
{
    if (Editado(T) && !Valor(T, "VALOR_JUROS").IsZero() && !Valor(T, "MORA_DIARIA").IsZero()) {
        Campo(T, "MORA_DIARIA")->SetAsInteger(0);
        Campo(T, "JUROS_MORA")->SetAsInteger(0);
    }
}

void AplicaDescontoDiario(DataSet& T)
{
    if (Editado(T) && Valor(T, "DESCONTO_DIARIO") > Decimal(0) && Valor(T, "DESCONTO") > Decimal(0)) {
        Campo(T, "DESCONTO")->SetAsInteger(0);
        Campo(T, "DATA_DESCONTO")->Clear();
    }
}

bool AplicaDesconto(DataSet& T)
{
    if (!Editado(T))
        return !Valor(T, "DESCONTO").IsZero();
    if (Valor(T, "DESCONTO").IsZero()) {
        Campo(T, "DATA_DESCONTO")->Clear();
        return false;
    }
    if (!Valor(T, "DESCONTO_DIARIO").IsZero())
        Campo(T, "DESCONTO_DIARIO")->SetAsInteger(0);
    return true;
}

DadosValorLiquido DadosDoTitulo(const DataSet& T)
{
    DadosValorLiquido d;
    d.valor = Valor(T, "VALOR");
    d.abatimento = Valor(T, "ABATIMENTO");
    d.multa = Valor(T, "MULTA");
    d.moraDiaria = Valor(T, "MORA_DIARIA");
    d.valorJuros = Valor(T, "VALOR_JUROS");
    d.desconto = Valor(T, "DESCONTO");
    d.descontoPercentual = Campo(T, "DESC_TIPO_DESCONTO")->AsString() == QLatin1String("%");
    d.descontoDiario = Valor(T, "DESCONTO_DIARIO");
    d.taxaBoleto = Valor(T, "TAXA_BOLETO");
    d.dataDesconto = Dia(T, "DATA_DESCONTO");
    d.vencimentoOriginal = Dia(T, "DATA_VENCIMENTO_ORIGINAL");
    d.dataBaixa = Dia(T, "DATA_BAIXA");
    return d;
}

Decimal CalculaValorLiquidoTitulo(const DataSet& T) { return ValorLiquido(DadosDoTitulo(T), platform::Clock::Today()); }

void VerificaFornecedor(DataSet& T)
{
    const Field* codigo = Campo(T, "CODIGO_FORNECEDOR");
    if (codigo->IsNull() || !Editado(T))
        return;
    const auto f = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ f.razao_social, f.cgc, f.tipo_pessoa, f.id_entidade,
       korva_mat.situacao_fornecedor(f.codigo_fornecedor) AS situacao
  FROM korva_mat.fornecedor f
 WHERE f.codigo_fornecedor = :codigo_fornecedor AND f.situacao = 'A')SQL"),
                             {{"codigo_fornecedor", codigo->Value()}});
    if (f->IsEmpty()) {
        Campo(T, "RAZAO_SOCIAL_FORNECEDOR")->Clear();
        return;
    }
    Campo(T, "RAZAO_SOCIAL_FORNECEDOR")->SetValue(f->Fields(0)->Value());
    Campo(T, "CGC_FORNECEDOR")->SetValue(f->Fields(1)->Value());
    Campo(T, "TIPO_PESSOA_FORNECEDOR")->SetValue(f->Fields(2)->Value());
    if (!f->Fields(3)->IsNull() && EntidadeAtiva(f->Fields(3)->AsFloat()) == 0) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                                                "Verificar o Cadastro de Entidades! "),
                                 platform::ui::mtError, {platform::ui::mbOK});
        platform::Abort();
    }
    if (f->Fields(4)->AsString() == QLatin1String("B")) {
        platform::ui::MessageBox(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"),
                                 QStringLiteral("Fornecedor bloqueado"), platform::ui::MB_ICONWARNING);
        platform::Abort();
    }
}

void VerificaEmpresaPermitida(const QString& codigo)
{
    bool inteiro = false;
    const qlonglong empresa = codigo.trimmed().toLongLong(&inteiro);
    if (!inteiro
        || !sql::Existe(
            QStringLiteral("SELECT * FROM korva.empresas_permitidas WHERE codigo_empresa = :codigo_empresa"),
            {{"codigo_empresa", empresa}}))
        throw platform::Exception(QStringLiteral("Empresa não permitida!"));
}

Decimal RetornaCotacaoIndice(const QVariant& indice)
{
    const auto cotacao = sql::Abre(QStringLiteral("SELECT korva_fin.valor_indice(:INDICE, :DATA)"),
                                   {{"INDICE", indice}, {"DATA", RetornaDataServidor().date()}});
    if (cotacao->IsEmpty())
        return Decimal(1);
    return cotacao->Fields(0)->IsNull() ? Decimal(0) : cotacao->Fields(0)->AsDecimal();
}

void FigurasMoedaNovoTitulo(DataSet& T, const Decimal& taxa, const QVariant& valorCambio, const QVariant& cotacaoHoje)
{
    const Decimal valor = Valor(T, "VALOR");
    // The index code 1 itself, whatever the configured national currency.
    if (Campo(T, "CODIGO_INDICE")->AsFloat() != 1) {
        Campo(T, "VALOR_TOTAL")->SetAsDecimal(valor);
        Campo(T, "VALOR_TITULO")->SetAsDecimal(valor * taxa);
    } else {
        Campo(T, "VALOR_TOTAL")->SetAsDecimal(valor * taxa);
        Campo(T, "VALOR_TITULO")->SetAsDecimal(valor);
    }
    Campo(T, "VALOR_ATUALIZADO")->SetAsDecimal(valor * taxa);
    Campo(T, "VALOR_ABERTO")->SetAsDecimal(valor);
    Campo(T, "VALOR_CAMBIO")->SetValue(valorCambio);
    Campo(T, "COTACAO_HOJE")->SetValue(cotacaoHoje);
}

}  // namespace korva::titulo_pagar
