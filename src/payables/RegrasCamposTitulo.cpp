/*
 * Applies the rules of a payable title's fields straight to its dataset row: columns are read by
 * name, values are computed or looked up, and dependent columns are written back. The row is the
 * state the functions share; charges and discounts that one rule writes are what DadosDoTitulo
 * later gathers for the net value. Some rules exclude each other's fields, so the result depends
 * on which one runs last. A refusal does not return to the caller but leaves through Abort or an
 * exception.
 */
#include "src/payables/RegrasCamposTitulo.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/VerificacoesFiscais.h"
#include "src/records/payables/TituloPagar.h"

namespace korva::titulo_pagar {

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;

namespace {

Field* Campo(const DataSet& T, const char* nome) { return T.FieldByName(QLatin1String(nome)); }

// The charge, discount and supplier rules write only when this holds. AtualizaFechamentoCambio
// puts the row in edit itself, and the other functions that write do not test it.
bool Editado(const DataSet& T) { return T.State() == DataSetState::Edit || T.State() == DataSetState::Insert; }

// A null amount reads as 0, so the rules treat an empty field and a typed zero alike.
Decimal Valor(const DataSet& T, const char* nome)
{
    const Field* campo = Campo(T, nome);
    return campo->IsNull() ? Decimal(0) : campo->AsDecimal();
}

// A null date becomes an invalid QDate, which receivers must test with isValid().
QDate Dia(const DataSet& T, const char* nome)
{
    const Field* campo = Campo(T, nome);
    return campo->IsNull() ? QDate() : campo->AsDateTime().date();
}

Decimal Percentual(const Decimal& percentual, const Decimal& valor)
{
    // Dividing by 100 adds at most two decimal places to the product, so this scale holds the
    // exact result: 2.50 % of 150.00 gives 3.750000, with nothing lost to rounding.
    return (percentual * valor).Divide(Decimal(100), percentual.Scale() + valor.Scale() + 2,
                                       platform::Rounding::HalfEven);
}

}  // namespace

void AplicaPercentualMulta(DataSet& T)
{
    // A percentage of 0 or null leaves MULTA untouched, so a fine typed as an amount survives.
    if (Editado(T) && Valor(T, "JUROS_MULTA") > Decimal(0))
        Campo(T, "MULTA")->SetAsDecimal(Percentual(Valor(T, "JUROS_MULTA"), Valor(T, "VALOR")));
}

void AplicaPercentualMora(DataSet& T)
{
    if (!Editado(T))
        return;
    if (Valor(T, "JUROS_MORA") > Decimal(0))
        Campo(T, "MORA_DIARIA")->SetAsDecimal(Percentual(Valor(T, "JUROS_MORA"), Valor(T, "VALOR")));
    // Runs after the percentage was applied, so a charge computed just above counts too. It also
    // runs with no percentage: a MORA_DIARIA typed by hand clears VALOR_JUROS as well.
    if (!Valor(T, "MORA_DIARIA").IsZero() && !Valor(T, "VALOR_JUROS").IsZero())
        Campo(T, "VALOR_JUROS")->SetAsInteger(0);
}

void AplicaValorJuros(DataSet& T)
{
    // Mirror of the last step of AplicaPercentualMora: when both amounts are filled, the rule that
    // runs last keeps its own and clears the other.
    if (Editado(T) && !Valor(T, "VALOR_JUROS").IsZero() && !Valor(T, "MORA_DIARIA").IsZero()) {
        Campo(T, "MORA_DIARIA")->SetAsInteger(0);
        // The percentage must go with the charge; if it stayed, the next AplicaPercentualMora
        // would compute MORA_DIARIA again and clear the interest value.
        Campo(T, "JUROS_MORA")->SetAsInteger(0);
    }
}

void AplicaDescontoDiario(DataSet& T)
{
    // Both discounts must be above 0 for anything to be cleared, so an empty or zero daily
    // discount leaves the fixed one and its date in place.
    if (Editado(T) && Valor(T, "DESCONTO_DIARIO") > Decimal(0) && Valor(T, "DESCONTO") > Decimal(0)) {
        Campo(T, "DESCONTO")->SetAsInteger(0);
        Campo(T, "DATA_DESCONTO")->Clear();
    }
}

bool AplicaDesconto(DataSet& T)
{
    // A row that is not being edited is only asked whether it has a fixed discount; nothing is
    // cleared.
    if (!Editado(T))
        return !Valor(T, "DESCONTO").IsZero();
    if (Valor(T, "DESCONTO").IsZero()) {
        Campo(T, "DATA_DESCONTO")->Clear();
        return false;
    }
    // The zero is written only over a non-zero value, so the column is not touched when there is
    // no daily discount to remove.
    if (!Valor(T, "DESCONTO_DIARIO").IsZero())
        Campo(T, "DESCONTO_DIARIO")->SetAsInteger(0);
    return true;
}

registros::pagar::DadosValorLiquido DadosDoTitulo(const DataSet& T)
{
    // Missing amounts arrive as 0 and missing dates as invalid dates, so the calculation receives
    // no nulls from the row.
    registros::pagar::DadosValorLiquido d;
    d.valor = Valor(T, "VALOR");
    d.abatimento = Valor(T, "ABATIMENTO");
    d.multa = Valor(T, "MULTA");
    d.moraDiaria = Valor(T, "MORA_DIARIA");
    d.valorJuros = Valor(T, "VALOR_JUROS");
    d.desconto = Valor(T, "DESCONTO");
    // Only the exact text "%" makes the discount a percentage; with another text or none, DESCONTO
    // is passed on as an amount.
    d.descontoPercentual = Campo(T, "DESC_TIPO_DESCONTO")->AsString() == QLatin1String("%");
    d.descontoDiario = Valor(T, "DESCONTO_DIARIO");
    d.taxaBoleto = Valor(T, "TAXA_BOLETO");
    d.dataDesconto = Dia(T, "DATA_DESCONTO");
    d.vencimentoOriginal = Dia(T, "DATA_VENCIMENTO_ORIGINAL");
    d.dataBaixa = Dia(T, "DATA_BAIXA");
    return d;
}

Decimal CalculaValorLiquidoTitulo(const DataSet& T)
{
    // The day comes from the local clock, whereas RetornaCotacaoIndice asks the server for its
    // date.
    return registros::pagar::ValorLiquido(DadosDoTitulo(T), platform::Clock::Today());
}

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
    // Without an active supplier the function returns normally, with no message; only the name is
    // cleared, while CGC_FORNECEDOR and TIPO_PESSOA_FORNECEDOR keep their contents.
    if (f->IsEmpty()) {
        Campo(T, "RAZAO_SOCIAL_FORNECEDOR")->Clear();
        return;
    }
    // The texts are written before the two refusals below, which is why they remain on the row
    // after an Abort.
    Campo(T, "RAZAO_SOCIAL_FORNECEDOR")->SetValue(f->Fields(0)->Value());
    Campo(T, "CGC_FORNECEDOR")->SetValue(f->Fields(1)->Value());
    Campo(T, "TIPO_PESSOA_FORNECEDOR")->SetValue(f->Fields(2)->Value());
    // A supplier with no entity skips this test, since there is no identifier to ask EntidadeAtiva
    // about.
    if (!f->Fields(3)->IsNull() && EntidadeAtiva(f->Fields(3)->AsLargeInt()) == 0) {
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
    // An empty or non-numeric code fails the conversion and is refused without a query; " 12 " is
    // trimmed and looked up as 12.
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
    // No row and a null rate are different answers: 1 leaves an amount multiplied by it unchanged,
    // 0 brings it to zero.
    if (cotacao->IsEmpty())
        return Decimal(1);
    return cotacao->Fields(0)->IsNull() ? Decimal(0) : cotacao->Fields(0)->AsDecimal();
}

void FigurasMoedaNovoTitulo(DataSet& T, const Decimal& taxa, const QVariant& valorCambio, const QVariant& cotacaoHoje)
{
    const Decimal valor = Valor(T, "VALOR");
    // The index code 1 itself, whatever the configured national currency.
    if (Campo(T, "CODIGO_INDICE")->AsLargeInt() != 1) {
        // With VALOR 100 and rate 5, an index other than 1 gives VALOR_TOTAL 100 and VALOR_TITULO
        // 500; index 1 swaps them, to 500 and 100.
        Campo(T, "VALOR_TOTAL")->SetAsDecimal(valor);
        Campo(T, "VALOR_TITULO")->SetAsDecimal(valor * taxa);
    } else {
        Campo(T, "VALOR_TOTAL")->SetAsDecimal(valor * taxa);
        Campo(T, "VALOR_TITULO")->SetAsDecimal(valor);
    }
    // These do not depend on the index: in the same example VALOR_ATUALIZADO is 500 and
    // VALOR_ABERTO is 100 in both cases.
    Campo(T, "VALOR_ATUALIZADO")->SetAsDecimal(valor * taxa);
    Campo(T, "VALOR_ABERTO")->SetAsDecimal(valor);
    Campo(T, "VALOR_CAMBIO")->SetValue(valorCambio);
    Campo(T, "COTACAO_HOJE")->SetValue(cotacaoHoje);
}

}  // namespace korva::titulo_pagar

namespace korva::titulo_pagar {

LocalCobranca CarregaEmpresaLocal(DataSet& T)
{
    if (Campo(T, "ORIGEM")->AsString() != QLatin1String("M"))
        return LocalCobranca::NaoSeAplica;
    // The parameter is searched by the title's company and the connected user, so CODIGO_EMPRESA
    // must be on the row before this is called.
    const auto local = sql::Abre(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ p.codigo_empresa_local, e.razao_social
  FROM korva_fin.parametro_local_cobranca p
  JOIN korva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa_local
 WHERE p.codigo_empresa = :codigo_empresa AND upper(p.usuario) = korva.usuario())SQL"),
                                 {{"codigo_empresa", Campo(T, "CODIGO_EMPRESA")->Value()}});
    if (local->IsEmpty())
        return LocalCobranca::Livre;
    // The user's place is written on a new title or where none is set yet (null or 0). A saved
    // title keeps the place it has, though the result is still DoUsuario.
    if (T.State() == DataSetState::Insert || Campo(T, "CODIGO_EMPRESA_LOCAL")->AsLargeInt() == 0) {
        Campo(T, "CODIGO_EMPRESA_LOCAL")->SetValue(local->Fields(0)->Value());
        Campo(T, "RAZAO_SOCIAL_LOCAL")->SetValue(local->Fields(1)->Value());
    }
    return LocalCobranca::DoUsuario;
}

QString VerificaFavorecido(DataSet& T)
{
    const Field* favorecido = Campo(T, "CODIGO_FAVORECIDO");
    if (favorecido->IsNull() || favorecido->AsLargeInt() == 0)
        return {};
    // f is the payee and f2 the title's supplier, so the account must be one this supplier
    // registered for that payee. When there are several, the lowest id_conta_corrente_entidade
    // wins, which keeps the choice stable between calls. The column order matters: the lines below
    // read by position.
    const auto conta = sql::Abre(QStringLiteral(R"SQL(SELECT f.razao_social, f.cgc, cce.codigo_banco, cce.agencia,
       cce.digito_agencia, cce.conta, cce.digito_conta, b.nome AS nome_banco, cce.tipo_pessoa_favorecido
  FROM korva_fin.conta_corrente_entidade cce
  JOIN korva_mat.fornecedor f ON f.id_entidade = cce.id_entidade_favorecido
  JOIN korva_mat.fornecedor f2 ON f2.id_entidade = cce.id_entidade
  JOIN korva_fin.banco b ON b.codigo_banco = cce.codigo_banco
 WHERE f.codigo_fornecedor = :favorecido AND f2.codigo_fornecedor = :fornecedor
 ORDER BY cce.id_conta_corrente_entidade
 LIMIT 1)SQL"),
                                 {{"favorecido", favorecido->Value()},
                                  {"fornecedor", Campo(T, "CODIGO_FORNECEDOR")->Value()}});
    if (conta->IsEmpty()) {
        for (const char* nome : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV",
                                 "CONTA_CORRENTE_FAV"})
            Campo(T, nome)->Clear();
        platform::ui::MessageDlg(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), platform::ui::mtWarning,
                                 {platform::ui::mbOK});
        platform::Abort();
    }
    auto texto = [&conta](int i) { return conta->Fields(i)->AsString(); };
    Campo(T, "RAZAO_FAVORECIDO")->SetAsString(texto(0));
    Campo(T, "CGC_FAVORECIDO")->SetAsString(texto(1));
    // The _FAV columns join the parts for display: agency 1234 with digit 5 becomes "1234-5". The
    // _CCE columns below keep the same parts separate.
    Campo(T, "BANCO_FAV")->SetAsString(texto(2) + QLatin1Char('-') + texto(7));
    Campo(T, "CODIGO_AGENCIA_FAV")->SetAsString(texto(3) + QLatin1Char('-') + texto(4));
    Campo(T, "CONTA_CORRENTE_FAV")->SetAsString(texto(5) + QLatin1Char('-') + texto(6));
    Campo(T, "CODIGO_BANCO_FAVORECIDO_CCE")->SetValue(conta->Fields(2)->Value());
    Campo(T, "TIPO_PESSOA_FAVORECIDO_CCE")->SetAsString(texto(8));
    Campo(T, "CONTA_FAVORECIDO_CCE")->SetAsString(texto(5));
    Campo(T, "DIGITO_CONTA_FAVORECIDO_CCE")->SetAsString(texto(6));
    Campo(T, "AGENCIA_FAVORECIDO_CCE")->SetAsString(texto(3));
    Campo(T, "DIGITO_AGENCIA_CCE")->SetAsString(texto(4));
    return texto(8);
}

bool AtualizaFechamentoCambio(DataSet& T)
{
    bool mostra = false;
    try {
        const auto config = sql::Abre(QStringLiteral("SELECT /*PRG #4044*/ moeda_nacional FROM korva.config_korva"));
        // The codes are compared as text. An empty configuration leaves mostra false, which leads
        // to the clearing below just as a national-currency title does.
        if (!config->IsEmpty())
            mostra = config->Fields(0)->AsString() != Campo(T, "CODIGO_INDICE")->AsString();
    } catch (const std::exception&) {
        mostra = false;
    }
    if (!mostra) {
        if (!Editado(T))
            T.Edit();
        // Only what differs is written, so that a title already clear holds no change.
        if (!Campo(T, "DATA_FECHAMENTO_CAMBIO")->IsNull())
            Campo(T, "DATA_FECHAMENTO_CAMBIO")->Clear();
        // A null value is turned into 0 here, so a hidden panel leaves the date null and the
        // amount zero.
        if (Campo(T, "VALOR_FECHAMENTO_CAMBIO")->IsNull() || !Campo(T, "VALOR_FECHAMENTO_CAMBIO")->AsDecimal().IsZero())
            Campo(T, "VALOR_FECHAMENTO_CAMBIO")->SetAsInteger(0);
    }
    return mostra;
}

bool MostraCotacaoDia(const QVariant& indice)
{
    if (!indice.isValid() || indice.toString().isEmpty())
        return false;
    // A null moeda_estrangeira1 is compared as -1. When the configuration has no row nothing
    // matches, and the quotation shows.
    return !sql::Existe(QStringLiteral("SELECT 1 FROM korva.config_korva "
                                       "WHERE :indice IN (moeda_nacional, coalesce(moeda_estrangeira1, -1))"),
                        {{"indice", indice}});
}

bool ContratoDoFornecedor(const QVariant& contrato, const QVariant& fornecedor)
{
    // With a null supplier the equality cannot hold, so only contracts that name no supplier are
    // accepted.
    return sql::Existe(QStringLiteral(R"SQL(SELECT /*PRG #4044*/ 1
  FROM korva_fin.contrato c
  JOIN korva_fin.tipo_contrato t ON t.id_tipo_contrato = c.id_tipo_contrato
 WHERE c.id_contrato = :p_id_contrato AND t.tipo IN ('FO', 'DP', 'CG')
   AND (c.codigo_fornecedor = :p_fornecedor OR c.codigo_fornecedor IS NULL))SQL"),
                       {{"p_id_contrato", contrato}, {"p_fornecedor", fornecedor}});
}

void DesvinculaNotas(qint64 chave)
{
    platform::db::Transaction transacao(BancoCompartilhado());
    registros::pagar::DesvinculaNota(transacao, chave);
    sql::Executa(QStringLiteral("DELETE FROM korva_mat.vencimentos_nota WHERE sequencial_titulo_pagar = :chave"),
                 {{"chave", chave}});
    // The commit comes after both steps; an exception in either one leaves the function before
    // reaching it.
    transacao.Commit();
}

}  // namespace korva::titulo_pagar
