/*
 * Turns one row of title data into a composed boleto. LinhaDataSet and LinhaMapa give the same
 * typed access to a dataset row or a map of values, the small functions after them format codes
 * and documents, and ComporBoleto fills the title step by step from the row, the parameters and
 * the title's context. The order of its steps matters: later ones overwrite earlier fields or
 * depend on what the observation already says. Nothing is stored here; the result carries the
 * values for that.
 */
#include "src/printing/ComposicaoBoleto.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Texto.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/printing/LinhasInstrucao.h"

#include <algorithm>

namespace korva::impressao {

using platform::Decimal;
using namespace korva::boleto;

int LinhaBoleto::Inteiro(const QString& coluna) const
{
    return static_cast<int>(Numero(coluna).Round(0, platform::Rounding::HalfAwayFromZero).ToCents() / 100);
}

// Finds a field by name and remembers its position, so that composing many rows does not search
// the names again. The key is the address of the name's characters, which stays the same for a
// string literal but may be reused by a temporary string. A remembered position is therefore a
// hint that the checks below must confirm.
const platform::db::Field* LinhaDataSet::Campo(const QString& coluna) const
{
    const auto posicao = posicoes_.constFind(coluna.constData());
    // The dataset may have been opened again with fewer columns, so the position is checked before
    // it is used.
    if (posicao != posicoes_.cend() && *posicao < dados_.FieldCount()) {
        const platform::db::Field* campo = dados_.Fields(*posicao);
        // The exact comparison comes first as the cheaper one; the second accepts a dataset that
        // spells its columns in another case.
        if (campo->FieldName() == coluna || campo->FieldName().compare(coluna, Qt::CaseInsensitive) == 0)
            return campo;
    }
    // Slow path, for a first request or a hint that failed: the field is looked up by name and its
    // position replaces the entry under this address.
    const platform::db::Field* campo = dados_.FieldByName(coluna);
    for (int i = 0; i < dados_.FieldCount(); ++i)
        if (dados_.Fields(i) == campo)
            posicoes_.insert(coluna.constData(), i);
    return campo;
}

bool LinhaDataSet::Nulo(const QString& coluna) const { return Campo(coluna)->IsNull(); }
QString LinhaDataSet::Texto(const QString& coluna) const { return Campo(coluna)->AsString(); }
// Null counts as zero. A text column may have a decimal comma, so "2,5" is read as 2.5; it must
// not have thousands separators, since "1.234,56" would turn into "1.234.56".
Decimal LinhaDataSet::Numero(const QString& coluna) const
{
    const auto* campo = Campo(coluna);
    if (campo->IsNull())
        return {};
    if (platform::db::IsNumeric(campo->DataType()))
        return campo->AsDecimal();
    return Decimal::Parse(campo->AsString().trimmed().replace(u',', u'.'));
}
int LinhaDataSet::Inteiro(const QString& coluna) const
{
    const auto* campo = Campo(coluna);
    if (campo->IsNull())
        return 0;
    // Whole numbers need no decimal arithmetic.
    const auto tipo = campo->DataType();
    if (tipo == platform::db::FieldType::Integer || tipo == platform::db::FieldType::LargeInt)
        return static_cast<int>(campo->AsLargeInt());
    // Up to nine characters cannot overflow an int, as 999999999 is below 2147483647. Longer text,
    // or text such as "7.0000" that is not a plain integer, goes to the decimal route of the base
    // class, which gives 7.
    const QString texto = campo->AsString();
    bool inteiro = false;
    const int valor = texto.size() <= 9 ? texto.toInt(&inteiro) : 0;
    return inteiro ? valor : LinhaBoleto::Inteiro(coluna);
}

QDate LinhaDataSet::Data(const QString& coluna) const
{
    const auto* campo = Campo(coluna);
    if (campo->IsNull())
        return {};
    // The day from the field's text ("dd/mm/yyyy"): a local date-time would ask
    // the system's time zone each time.
    const QString texto = campo->AsString();
    auto numero = [&texto](int inicio, int tamanho) {
        int n = 0;
        for (int i = inicio; i < inicio + tamanho; ++i) {
            const char16_t c = texto[i].unicode();
            if (c < u'0' || c > u'9')
                return -1;
            n = n * 10 + (c - u'0');
        }
        return n;
    };
    // Day, month and year are taken from offsets 0, 3 and 6, and anything after the tenth
    // character, such as a time, is ignored. An impossible day such as 31/02 is not valid and
    // falls through to the field's own date-time.
    if (texto.size() >= 10 && texto[2] == u'/' && texto[5] == u'/') {
        const QDate dia(numero(6, 4), numero(3, 2), numero(0, 2));
        if (dia.isValid())
            return dia;
    }
    return campo->AsDateTime().date();
}

// Names are stored in upper case and the lookups raise theirs too, so case does not matter. Of two
// keys that differ only in case, the later one in the map's order stays.
LinhaMapa::LinhaMapa(QVariantMap valores)
{
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        valores_.insert(it.key().toUpper(), it.value());
}
// A missing name, a null value and an empty string all count as null. A misspelt column therefore
// reads as null here instead of raising an error.
bool LinhaMapa::Nulo(const QString& coluna) const
{
    const QVariant v = valores_.value(coluna.toUpper());
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}
// A date is written out by hand because QVariant would give it in ISO form, year first.
// ComporBoleto passes some dates on as text to the observation, where this form shows.
QString LinhaMapa::Texto(const QString& coluna) const
{
    const QVariant v = valores_.value(coluna.toUpper());
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}
Decimal LinhaMapa::Numero(const QString& coluna) const
{
    return Nulo(coluna) ? Decimal() : Decimal::Parse(Texto(coluna).trimmed().replace(u',', u'.'));
}
// Real dates and date-times are taken directly; only other values go through text. A null gives an
// invalid QDate.
QDate LinhaMapa::Data(const QString& coluna) const
{
    const QVariant v = valores_.value(coluna.toUpper());
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return Nulo(coluna) ? QDate() : StrToDate(v.toString());
}

// Keeps only the digits and lets the mask fill with zeros on the left, so an eleven-digit CPF gets
// leading zeros. Without digits there is no number to format, and a row of zeros is returned.
QString FormataDocumentoAvalista(const QString& texto)
{
    const QString digitos = SomenteNumeros(texto);
    if (digitos.isEmpty())
        return QStringLiteral("000000000000000");
    return FormatFloat(QStringLiteral("#00000000000000"), Decimal::Parse(digitos));
}

namespace {

// Brings a code to the width of the format: "1234" with nine zeros gives "000001234", and an empty
// code gives nothing but zeros.
QString CodigoFormatado(const LinhaBoleto& l, const QString& coluna, const QString& formato)
{
    // The code is read as a number: a code with letters ends the run.
    const QString texto = l.Texto(coluna).trimmed();
    if (texto.isEmpty())
        return FormatFloat(formato, Decimal());
    // Plain digits are the number already: zeros on the left to the format's width.
    if (std::all_of(texto.cbegin(), texto.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
        // Leading zeros go first, as they would in a number, so "0000000001234" also ends as
        // "000001234". One digit is kept for a code of zeros alone. A code longer than the format
        // keeps all its digits, because the padding does not cut.
        QString digitos = texto;
        while (digitos.size() > 1 && digitos.startsWith(u'0'))
            digitos.remove(0, 1);
        return digitos.rightJustified(formato.size(), u'0');
    }
    return FormatFloat(formato, Decimal::Parse(texto));
}

}  // namespace

// Chooses the agreement by the length of the nosso número. Seventeen characters such as
// "12345670000000042" give the first seven, "1234567"; eleven give the first six; any other length
// gives the account's agreement.
QString ConvenioLaserBrasil(const QString& nossoNumero, const QString& convenioConta)
{
    // Only a nosso número in its full form (agreement + sequence) carries the
    // agreement; a bare counter keeps the account's.
    const QString numero = nossoNumero.trimmed();
    const QString convenio = convenioConta.trimmed();
    if (numero.size() == 17)
        return numero.left(7);
    // With "12345678901", an account agreement of "1234" is kept because the number already starts
    // with it, while "999999" gives way to "123456". At least four characters are asked for, since
    // an empty agreement would match any number and a very short one could match by chance.
    if (numero.size() == 11 && !(convenio.size() >= 4 && numero.startsWith(convenio)))
        return numero.left(6);
    return convenio;
}

// Collects what the observation's placeholders may need. Null numbers arrive as zero, and the two
// dates stay text, as they are meant to be inserted into a sentence.
ValoresObservacao ValoresObservacaoDaLinha(const LinhaBoleto& l, int gerarObsPadraoVariaveis, int opcaoValor)
{
    ValoresObservacao v;
    // Through cents the key becomes a 64-bit integer, 1234 by way of 123400, without the int limit
    // of Inteiro.
    v.sequencialTitulo = l.Numero(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).ToCents() / 100;
    v.gerarObsPadraoVariaveis = gerarObsPadraoVariaveis;
    v.opcaoValor = opcaoValor;
    v.descontoAbatimento = l.Numero(QStringLiteral("DESCONTO_ABATIMENTO"));
    v.valorMulta = l.Numero(QStringLiteral("VALOR_MULTA"));
    v.multa = l.Numero(QStringLiteral("MULTA"));
    v.moraDiaria = l.Numero(QStringLiteral("MORA_DIARIA"));
    v.percentualMoraDiaria = l.Numero(QStringLiteral("PERCENTUAL_MORA_DIARIA"));
    v.valorDesconto = l.Numero(QStringLiteral("VALOR_DESCONTO"));
    v.desconto = l.Numero(QStringLiteral("DESCONTO"));
    v.diasProtesto = l.Inteiro(QStringLiteral("DIAS_PROTESTO"));
    v.dataDesconto = l.Texto(QStringLiteral("DATA_DESCONTO"));
    v.dataProtesto = l.Texto(QStringLiteral("DATA_PROTESTO"));
    return v;
}

// Fills the title in numbered steps and returns it with the values to be stored. c.laser selects
// the laser print, which has its own payee code and fixed texts and leaves the storage values
// unset. c.opcaoValor 2 means a boleto of the updated value, which carries no separate discount or
// interest.
BoletoComposto ComporBoleto(const LinhaBoleto& l, const ParametrosBoleto& p, const ContextoTitulo& c, FonteObservacao& fonte)
{
    BoletoComposto r;
    TituloBoleto& t = r.titulo;
    const QString banco = c.codigoBanco;
    const QString correspondente = c.bancoCorrespondente;
    const bool opcao2 = c.opcaoValor == 2;

    // 1-2: payment place, due date and the kind's settings.
    if (!l.Nulo(QStringLiteral("LOCAL_PAGAMENTO")))
        t.LocalPagamento = l.Texto(QStringLiteral("LOCAL_PAGAMENTO"));
    else if (banco == QLatin1String("341"))
        t.LocalPagamento = QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ");
    else
        t.LocalPagamento = l.Texto(QStringLiteral("CIDADE"));
    t.Cedente.LinhaDigitavelRecibPagador = l.Texto(QStringLiteral("LINHA_DIGITAVEL_RECIB_PAGADOR"));
    t.DataVencimento = l.Data(QStringLiteral("DATA_VENCIMENTO"));
    t.DataJuliana = l.Texto(QStringLiteral("VENCIMENTO_JULIANO"));
    t.Parcela = l.Texto(QStringLiteral("PARCELA"));
    t.TipoIdentificadorBoleto = l.Inteiro(QStringLiteral("TIPO_IDENTIFICADOR_BOLETO"));
    t.CobrancaRegistrada = l.Inteiro(QStringLiteral("COBRANCA_REGISTRADA"));

    // 3: banks 107 and 741 are drawn as 237.
    t.Cedente.Conta.CodigoBanco = (banco == QLatin1String("107") || banco == QLatin1String("741")) ? QStringLiteral("237") : banco;

    // 4: the payee.
    t.Cedente.Nome = l.Texto(QStringLiteral("NOME_CEDENTE")).isEmpty() ? p.cedente : l.Texto(QStringLiteral("NOME_CEDENTE"));
    // Comes after the general choice of the name so that it replaces it. NOME_BENEFICIARIO is
    // taken as it stands, without falling back to the company's name.
    if (banco == QLatin1String("604") && !c.laser)
        t.Cedente.Nome = l.Texto(QStringLiteral("NOME_BENEFICIARIO"));
    if (l.Inteiro(QStringLiteral("IMPRIME_ENDERECO_CEDENTE")) == 1)
        t.Cedente.EnderecoCedente = l.Texto(QStringLiteral("ENDERECO_CEDENTE"));
    t.Cedente.IdentificacaoEmpresa = l.Texto(QStringLiteral("IDENTIFICACAO_EMPRESA_COBRANCA"));
    t.Cedente.CodigoEmpresaBanco = l.Texto(QStringLiteral("CODIGO_EMPRESA_BANCO"));

    // 5: the payee code by bank.
    const QString codigoCedente = l.Texto(QStringLiteral("CODIGO_CEDENTE"));
    if (c.laser) {
        // The laser print sets the agreement only for bank 1 (and 246, 643 below).
        t.Cedente.CodigoCedente = CodigoFormatado(l, QStringLiteral("CODIGO_CEDENTE"), QStringLiteral("000000000"));
        t.Cedente.DigitoCodigoCedente = l.Texto(QStringLiteral("DIGITO_CEDENTE"));
        // The number may carry another agreement than the account, so c.nossoNumero has to be
        // final before this call.
        if (banco == QLatin1String("1"))
            t.Cedente.CodigoConvenio = ConvenioLaserBrasil(c.nossoNumero, l.Texto(QStringLiteral("CODIGO_EMPRESA_BANCO")));
    } else if (banco == QLatin1String("707")) {
        // Bank 707 has columns of its own for the payee code and its digit, and takes the
        // operation as agreement.
        t.Cedente.CodigoCedente = CodigoFormatado(l, QStringLiteral("CODIGO_CEDENTE_DAYCOVAL"), QStringLiteral("000000000"));
        t.Cedente.DigitoCodigoCedente = l.Texto(QStringLiteral("DIGITO_CEDENTE_DAYCOVAL"));
        t.Cedente.CodigoConvenio = l.Texto(QStringLiteral("OPERACAO_DAYCOVAL"));
    } else if (banco == QLatin1String("224")) {
        // A mixture of the two cases around it: the general payee code, but the agreement from the
        // same operation column as bank 707.
        t.Cedente.CodigoCedente = CodigoFormatado(l, QStringLiteral("CODIGO_CEDENTE"), QStringLiteral("000000000"));
        t.Cedente.DigitoCodigoCedente = l.Texto(QStringLiteral("DIGITO_CEDENTE"));
        t.Cedente.CodigoConvenio = l.Texto(QStringLiteral("OPERACAO_DAYCOVAL"));
    } else {
        // For bank 33 a code of up to seven characters is padded to seven, so "12345" becomes
        // "0012345"; a longer one, or any other bank here, is padded to nine, "000012345".
        const bool sete = banco == QLatin1String("33") && codigoCedente.size() <= 7;
        t.Cedente.CodigoCedente = CodigoFormatado(l, QStringLiteral("CODIGO_CEDENTE"),
                                                  sete ? QStringLiteral("0000000") : QStringLiteral("000000000"));
        t.Cedente.DigitoCodigoCedente = l.Texto(QStringLiteral("DIGITO_CEDENTE"));
        t.Cedente.CodigoConvenio = l.Texto(QStringLiteral("CODIGO_EMPRESA_BANCO"));
    }
    // The length is that of the column's text, because the formatted code is already padded to
    // nine and would not show it.
    t.Cedente.Cedente7posicoes = !c.laser && banco == QLatin1String("104") && codigoCedente.size() == 7;

    // 6: the account.
    auto& conta = t.Cedente.Conta;
    conta.NumeroConta = l.Texto(QStringLiteral("CONTA_CORRENTE_DEFAULT"));
    conta.DigitoConta = l.Texto(QStringLiteral("DIGITO_CONTA_CORRENTE_DEFAULT"));
    conta.TipoConta = l.Texto(QStringLiteral("TIPO_CONTA"));
    conta.BancoCorrespondente = correspondente;
    conta.UsoBanco = l.Texto(QStringLiteral("USO_BANCO_COBRANCA"));
    conta.ImprimirDigitoBoleto = l.Inteiro(QStringLiteral("IMPRIME_DIGITO_VERIFICADOR"));
    conta.CIP = l.Texto(QStringLiteral("CIP"));
    conta.NossoNumeroRegraPadrao = l.Inteiro(QStringLiteral("NOSSO_NUMERO_REGRA_PADRAO"));
    conta.BoletoResponsabilidade = l.Nulo(QStringLiteral("BOLETO_RESPONSABILIDADE")) ? QStringLiteral("B")
                                                                                     : l.Texto(QStringLiteral("BOLETO_RESPONSABILIDADE"));

    // 7: acceptance, agreements, bank 453's contract.
    t.AceiteDocumento = l.Texto(QStringLiteral("ACEITE_COBRANCA")) == QLatin1String("S") ? Aceite::Sim : Aceite::Nao;
    // Replaces the agreement set in step 5, for the laser print too, so it has to stay after that
    // step.
    if (banco == QLatin1String("246") || banco == QLatin1String("643"))
        t.Cedente.CodigoConvenio = l.Texto(QStringLiteral("CODIGO_CONVENIO_PAGAMENTO"));
    if (banco == QLatin1String("453")) {
        // The contract is cut from fixed positions: "ABCD1234567890" gives type "12", number
        // "3456789" and digit "0". The first four characters are not used here, and a shorter text
        // yields empty parts without an error.
        const QString id = l.Texto(QStringLiteral("IDENTIFICACAO_EMPRESA_COBRANCA"));
        conta.TipoContrato = id.mid(4, 2);
        conta.NumeroContrato = id.mid(6, 7);
        conta.DigitoContrato = id.mid(13, 1);
    }

    // 8: the payee's own data for correspondent 320, the payee address for an unregistered 399.
    if (correspondente == QLatin1String("320")) {
        // The company's own data replace the name chosen in step 4, including the one for bank
        // 604.
        t.Cedente.Nome = p.cedente;
        t.Cedente.NumeroCPFCGC = FormataNumero15(p.cgc);
        t.Cedente.Endereco.Rua = p.endereco;
        t.Cedente.Endereco.CEP = p.cep.left(8);
        t.Cedente.Endereco.Bairro = p.bairro;
        t.Cedente.Endereco.Cidade = p.cidade;
        t.Cedente.Endereco.Estado = p.uf.left(2);
    }
    // A null COBRANCA_REGISTRADA reads as 0 and so counts as unregistered. Standing after the
    // block for correspondent 320, this street wins when both apply.
    if (conta.CodigoBanco == QLatin1String("399") && l.Inteiro(QStringLiteral("COBRANCA_REGISTRADA")) == 0) {
        t.Cedente.Endereco.Rua = l.Texto(QStringLiteral("ENDERECO_CEDENTE"));
        t.Cedente.Endereco.Complemento = l.Texto(QStringLiteral("COMPLEMENTO_CEDENTE"));
    }

    // 9: the agency row.
    conta.CodigoAgencia = c.agencia.codigoAgenciaDefault;
    conta.DigitoAgencia = c.agencia.digitoAgenciaDefault;
    conta.CodigoAgenciaCorrespondente = c.agencia.codigoAgenciaCorrespondente;
    conta.DigitoAgenciaCorrespondente = c.agencia.digitoAgenciaCorrespondente;
    conta.NumeroContaCorrespondente = c.agencia.numeroContaCorrespondente;
    conta.DigitoContaCorrespondente = c.agencia.digitoContaCorrespondente;
    conta.PostoAgencia = c.agencia.postoAgencia;
    // Six values in a fixed order, with empty ones keeping their place: an agency "1234" with
    // digit "5" and no correspondent data gives "1234|5||||". A reader can rely on the position of
    // each part.
    if (!c.laser)
        r.V_DadosAgenciaBoleto = QStringList{c.agencia.codigoAgenciaDefault, c.agencia.digitoAgenciaDefault,
                                         c.agencia.codigoAgenciaCorrespondente, c.agencia.digitoAgenciaCorrespondente,
                                         c.agencia.numeroContaCorrespondente, c.agencia.digitoContaCorrespondente}
                                 .join(u'|');
    if (!c.laser)
        r.V_PostoAgencia = c.agencia.postoAgencia;

    // 10: document.
    t.DataDocumento = l.Data(QStringLiteral("DATA_EMISSAO"));
    t.NumeroDocumento = AjustaNomeArquivo(l.Texto(QStringLiteral("NUMERO_TITULO")));
    // The moment and the nosso número come from the context, so no clock is read and no number is
    // drawn here.
    t.DataProcessamento = c.agora;
    t.NossoNumero = c.nossoNumero;

    // 11: portfolio.
    const int registrada = l.Inteiro(QStringLiteral("COBRANCA_REGISTRADA"));
    const int tipoCarteira = l.Inteiro(QStringLiteral("TIPO_COBRANCA_CARTEIRA"));
    // A filled CARTEIRA_IMPRESSAO is printed as it is, with two exceptions: bank 741 has a fixed
    // code, and bank 399 with collection type 0 is named by its registration, CSB for 1 and CNR
    // for 0.
    if (!l.Nulo(QStringLiteral("CARTEIRA_IMPRESSAO"))) {
        if (banco == QLatin1String("741"))
            t.Carteira = QStringLiteral("19");
        else if (banco == QLatin1String("399") && registrada == 1 && tipoCarteira == 0)
            t.Carteira = QStringLiteral("CSB");
        else if (banco == QLatin1String("399") && registrada == 0 && tipoCarteira == 0)
            t.Carteira = QStringLiteral("CNR");
        else
            t.Carteira = l.Texto(QStringLiteral("CARTEIRA_IMPRESSAO"));
    } else if (banco == QLatin1String("453")) {
        t.Carteira = QStringLiteral("CS-46");
    } else if (banco == QLatin1String("422") && p.metodoFaturamento == QLatin1String("METODO_H")) {
        // Only METODO_H gets this code; under another method bank 422 falls through to the
        // CARTEIRA column at the end.
        t.Carteira = QStringLiteral("02");
    } else if (banco == QLatin1String("399")) {
        // The collection type plays no part here, and any registration value other than 1 gives
        // CNR, whereas above only 0 does.
        t.Carteira = registrada == 1 ? QStringLiteral("CSB") : QStringLiteral("CNR");
    } else if (banco == QLatin1String("741")) {
        t.Carteira = QStringLiteral("19");
    } else {
        t.Carteira = l.Texto(QStringLiteral("CARTEIRA"));
    }

    // 12: values, at four places.
    auto quatro = [](const Decimal& v) { return v.Round(4, platform::Rounding::HalfAwayFromZero); };
    const Decimal valor = l.Numero(QStringLiteral("VALOR"));
    t.ValorDocumento = quatro(valor);
    const QString metodo = p.metodoFaturamento;
    // The updated value already includes interest and deductions, as the text of step 16 tells the
    // payer, so the rebate, discount and interest fields keep their initial values.
    if (!opcao2) {
        // The same column, VALOR_DESCONTO, is a rebate for these three methods and a dated
        // discount for the others. Among the rebates only METODO_E sets a date.
        if (metodo == QLatin1String("METODO_C") || metodo == QLatin1String("METODO_H") || metodo == QLatin1String("METODO_E")) {
            t.ValorAbatimento = quatro(l.Numero(QStringLiteral("VALOR_DESCONTO")));
            if (metodo == QLatin1String("METODO_E"))
                t.DataAbatimento = l.Data(QStringLiteral("DATA_DESCONTO"));
        } else {
            t.DataDesconto = l.Data(QStringLiteral("DATA_DESCONTO"));
            t.ValorDesconto = quatro(l.Numero(QStringLiteral("VALOR_DESCONTO")));
        }
        const Decimal mora = l.Numero(QStringLiteral("MORA_DIARIA"));
        // Under METODO_C the daily interest is a percentage of the value: 1500.00 at 0.033 gives
        // 49.5, divided by 100 is 0.495. Otherwise MORA_DIARIA is already an amount. The division
        // keeps eight places so that the rounding to four has digits to work with.
        t.ValorMoraJuros = p.calculoMora == QLatin1String("METODO_C") ? quatro((valor * mora).Divide(Decimal(100), 8, platform::Rounding::HalfAwayFromZero))
                                                                      : quatro(mora);
    }

    // 13: the observation with its placeholders.
    t.GeraObsevacaoPadraoVariaveis = 0;
    t.Instrucoes.clear();
    if (!c.observacao.nula) {
        // A blank line sets the observation apart, except for correspondent 320. An observation
        // that is empty but not null still counts as present from here on.
        if (correspondente != QLatin1String("320"))
            t.Instrucoes << QStringLiteral("  ");
        t.GeraObsevacaoPadraoVariaveis = c.observacao.gerarObsPadraoVariaveis;
        const ValoresObservacao v = ValoresObservacaoDaLinha(l, c.observacao.gerarObsPadraoVariaveis, c.opcaoValor);
        const ObservacaoSubstituida s = SubstituiObservacao(c.observacao.texto, v, fonte);
        t.Instrucoes << s.texto;
        // These results steer later steps: temObservacao keeps the fixed texts of METODO_E away,
        // and a value other than 0 in observacaoValorAbatimento leaves the rebate of step 18 at
        // zero, so that it is not announced twice.
        r.temObservacao = true;
        r.observacaoSubstituida = s.texto;
        r.observacaoValorAbatimento = s.observacaoValorAbatimento;
        r.observacaoDiasProtesto = s.observacaoDiasProtesto;
    }
    // Keeps the observation before substitution, placeholders included; the finished text is in
    // observacaoSubstituida.
    if (!c.laser)
        r.V_ObservacaoBoleto = c.observacao.texto;

    // 14: kind of document.
    const QString especie = l.Texto(QStringLiteral("ESPECIE_BOLETO")).trimmed();
    // Any other code leaves the kind at its initial value. Step 15 may still replace it with
    // Fatura, so this has to come first.
    if (especie == QLatin1String("DM"))
        t.Especie = EspecieDocumento::DuplicataMercantil;
    else if (especie == QLatin1String("DMI"))
        t.Especie = EspecieDocumento::DuplicataMercantilIndicacao;

    // 15: fixed instruction texts.
    const Decimal multa = l.Numero(QStringLiteral("MULTA"));
    // The percentage as the user reads it ("2", "2,5"), not as the server stores it ("2.0000").
    auto multaTexto = [&multa] { return FloatToStr(multa.ToDouble()); };
    // Set when the texts of METODO_B are used, so that step 16 does not add its two lines after
    // them.
    bool pulaOpcao2 = false;
    if (metodo == QLatin1String("METODO_B") && l.Inteiro(QStringLiteral("EMPRESA_LOCAL")) == 1) {
        // The protest line depends on the value: above 300 it names 5 days, while exactly 300.00
        // still gets 20.
        t.Instrucoes << QStringLiteral("  ");
        // The laser print leaves out the protest line and the blank after it.
        if (!c.laser)
            t.Instrucoes << (valor > Decimal(300) ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                                  : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
                         << QStringLiteral("  ");
        t.Instrucoes << QStringLiteral("C.N.P.J./CEDENTE - ") + p.cgc << QStringLiteral("  ");
        // Two blanks make up for the blank and the text an observation would have added in step
        // 13. Outside the laser print the list then has eight entries either way, except for
        // correspondent 320, whose observation comes without the blank.
        if (!r.temObservacao)
            t.Instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
        // The invoice number goes through cents to an integer, so 12345.0000 is shown as "(NF:
        // 12345)" without decimals; a null one shows as 0.
        t.Instrucoes << QStringLiteral("(") + l.Texto(QStringLiteral("CODIGO_CLIENTE_REPRESENTANTE")) + QStringLiteral(") (NF: ")
                            + QString::number(l.Numero(QStringLiteral("NOTA_SAIDA")).ToCents() / 100) + QStringLiteral(")");
        pulaOpcao2 = true;
    } else if (metodo == QLatin1String("METODO_E") && !r.temObservacao) {
        // Bank 453 is tested first and gets its texts whatever the correspondent; for the other
        // banks correspondent 320 means no fixed text at all.
        if (banco == QLatin1String("453")) {
            t.Especie = EspecieDocumento::Fatura;
            if (!opcao2)
                t.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multaTexto() + QStringLiteral("%");
            t.Instrucoes << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
        } else if (c.laser && correspondente != QLatin1String("320")) {
            // Every bank but 453, bank 1 included: the fine, the protest, the order line.
            t.Especie = EspecieDocumento::Fatura;
            if (!opcao2)
                t.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multaTexto() + QStringLiteral("%");
            if (r.observacaoDiasProtesto == 0)
                t.Instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
            t.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
        } else if (correspondente != QLatin1String("320")) {
            t.Especie = EspecieDocumento::Fatura;
            // Bank 1 gets no fine line here, though it does in the laser print. The order of the
            // last two lines is also reversed: the payment order notice comes before the protest.
            if (banco != QLatin1String("1") && !opcao2)
                t.Instrucoes << QStringLiteral("Apos o vencimento cobrar ") + multaTexto() + QStringLiteral("%");
            t.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
            if (r.observacaoDiasProtesto == 0)
                t.Instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
        }
    } else if (metodo == QLatin1String("METODO_H") && banco == QLatin1String("107")) {
        // The branch tests banco and not the account's bank code, which step 3 has already changed
        // from 107 to 237.
        t.Especie = EspecieDocumento::Fatura;
        if (!opcao2)
            t.Instrucoes << QStringLiteral("Após o vencimento cobrar R$") + FormatFloat(QStringLiteral(",0.00"), valor * multa)
                                + QStringLiteral(" diários, referentes a mora.");
        t.Instrucoes << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }

    // 16: a boleto of the updated value.
    if (opcao2 && !pulaOpcao2 && !c.laser)
        t.Instrucoes << QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.")
                     << QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");

    // 17: the payer.
    t.Sacado.Nome = l.Texto(QStringLiteral("NOME_CLIENTE"));
    // Only "F" makes the payer a natural person, whose document is passed on as stored. Everything
    // else, an empty value included, is treated as a company and its number formatted.
    if (l.Texto(QStringLiteral("TIPO_INSCRICAO")) == QLatin1String("F")) {
        t.Sacado.Tipo = TipoInscricao::PessoaFisica;
        t.Sacado.NumeroCPFCGC = l.Texto(QStringLiteral("CNPJ_CLIENTE"));
    } else {
        t.Sacado.Tipo = TipoInscricao::PessoaJuridica;
        t.Sacado.NumeroCPFCGC = FormataNumero15(l.Texto(QStringLiteral("CNPJ_CLIENTE")));
    }
    t.Sacado.Endereco.Rua = l.Texto(QStringLiteral("ENDERECO"));
    // Cut to eight characters, so the column should hold bare digits: "12345-678" would lose its
    // last one.
    t.Sacado.Endereco.CEP = l.Texto(QStringLiteral("CEP")).left(8);
    t.Sacado.Endereco.Bairro = l.Texto(QStringLiteral("BAIRRO"));
    t.Sacado.Endereco.Cidade = l.Texto(QStringLiteral("CIDADE"));
    t.Sacado.Endereco.Estado = l.Texto(QStringLiteral("UF")).left(2);

    // 18: the rebate instructions, unless the observation already carries them.
    t.DescontoAbatimento = (p.descontoAbatimentoBoleto == 1 && r.observacaoValorAbatimento == 0)
        ? quatro(l.Numero(QStringLiteral("DESCONTO_ABATIMENTO")))
        : Decimal();

    // 19: the guarantor.
    if (!correspondente.isEmpty() || l.Inteiro(QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1) {
        t.SacadoAvalista.Nome = l.Texto(QStringLiteral("SACADOR_AVALISTA"));
        // The guarantor's document counts as missing when it has no digits, so punctuation alone
        // also leads to the CNPJ column.
        const QString documento = l.Texto(QStringLiteral("SACADOR_AVALISTA_CNPJ"));
        t.SacadoAvalista.NumeroCPFCGC = FormataDocumentoAvalista(SomenteNumeros(documento).isEmpty() ? l.Texto(QStringLiteral("CNPJ"))
                                                                                                     : documento);
    }

    // 20: the delivery receipt.
    if (p.temParametrosFinanceiro)
        t.ImprimeComprovanteEntrega = p.imprimeComprovanteEntrega == 1;

    // 21-22: payment place and the eight stored lines (a laser print stores nothing).
    if (c.laser)
        return r;
    // Only the stored copy is cut to the width of an instruction line; the title keeps the full
    // payment place for printing.
    r.localPagamento70 = t.LocalPagamento.left(kLarguraLinhaInstrucao);
    // Has to come last, because the lines are taken from the finished instruction list together
    // with the substituted observation.
    r.linhasInstrucao = LinhasInstrucaoBoleto(r.temObservacao, r.observacaoSubstituida, t.Instrucoes);
    return r;
}

}  // namespace korva::impressao
