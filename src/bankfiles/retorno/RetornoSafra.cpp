/*
 * Reads the 400-position return of bank 422, where a letter at position 108 says which fields a
 * detail uses. The header and then the remaining records are checked before the first row is
 * built, so a bad line near the end stops the reading early. Each detail up to the trailer is
 * matched as a transfer or an electronic item; matched ones go through PreencheForma for bank,
 * account and amounts and EscreveCodigos for the codes. The date position that PreencheForma
 * returns controls whether a situation is written.
 */
#include "src/bankfiles/retorno/RetornoSafra.h"

#include "src/bankfiles/retorno/Campos.h"

namespace korva::retorno {

namespace {

const QString kMarca = QStringLiteral("/*PRG# 7327*/");
constexpr int kTamanhoRegistro = 400;
constexpr QChar kHeader = u'0';
constexpr QChar kDetalhe = u'1';
constexpr QChar kTrailer = u'9';
// Occurrence codes of a refused payment; the bank adds its reasons after them.
const QString kOcorrenciasRecusa = QStringLiteral("11,12,13,14,15,16,19,20,21");

// The test for empty is needed because QString::contains finds an empty string in any text, which
// would turn a line without a code into a refusal.
bool Recusa(const QString& ocorrencia) { return !ocorrencia.isEmpty() && kOcorrenciasRecusa.contains(ocorrencia); }

// Accepts details and trailers only, so a second header further down is an error too.
void ConfereRegistro(const Registro& registro)
{
    if (const auto tamanho = registro.TamanhoForaDoLayout(kTamanhoRegistro))
        ErroNaLinha(registro, QStringLiteral("o registro tem %1 posições; o layout do banco 422 tem %2.")
                                  .arg(*tamanho)
                                  .arg(kTamanhoRegistro));
    const QChar tipo = registro.Posicao(1);
    if (tipo != kDetalhe && tipo != kTrailer)
        ErroNaLinha(registro, QStringLiteral("tipo de registro \"%1\" (posição 1) desconhecido.").arg(registro.Bruto(1, 1)));
}

// Gives the refusal text for a header that does not fit, or nullopt when it does. A bad header
// refuses the file as a whole, while ConfereRegistro reports a single line.
std::optional<QString> ConfereCabecalho(const Registro& header)
{
    if (const auto tamanho = header.TamanhoForaDoLayout(kTamanhoRegistro))
        return QStringLiteral("Atenção! O arquivo não está no layout do banco 422: o cabeçalho tem %1 posições.")
            .arg(*tamanho);
    if (header.Posicao(1) != kHeader)
        return QStringLiteral("Atenção! O arquivo não começa com o cabeçalho de um retorno do banco 422.");
    return std::nullopt;
}

// Fills the columns of the payment form and gives the start of its decision
// date (0: the form has none).
int PreencheForma(const Registro& r, QChar forma, LinhaResultado& linha)
{
    // Both amounts come from the same field. Returning 0 keeps the caller from writing a situation
    // for this form.
    if (forma == u'C') {
        linha.Numero(Coluna::BANCO, NumeroDoCampo(r, 127, 3));
        linha.Texto(Coluna::AGENCIA, r.Vista(346, 7));
        linha.Numero(Coluna::CONTA_CORRENTE, NumeroDoCampo(r, 353, 10));
        linha.Quantia(Coluna::VALOR_DOCUMENTO, ValorOuZero(r, 153, 13));
        linha.Quantia(Coluna::VALOR_PAGAMENTO, ValorOuZero(r, 153, 13));
        linha.CampoTotal(FormaCampoTotal::BancoAgenciaConta);
        return 0;
    }
    // Here the document amount (153) and the paid amount (218) differ in position.
    if (forma == u'L') {
        linha.Numero(Coluna::BANCO, NumeroDoCampo(r, 247, 3));
        linha.Texto(Coluna::AGENCIA, r.Vista(250, 7));
        linha.Numero(Coluna::CONTA_CORRENTE, NumeroDoCampo(r, 260, 10));
        linha.Quantia(Coluna::VALOR_DOCUMENTO, ValorOuZero(r, 153, 13));
        linha.Quantia(Coluna::VALOR_PAGAMENTO, ValorOuZero(r, 218, 13));
        linha.CampoTotal(FormaCampoTotal::BancoAgenciaConta);
        return 385;
    }
    // This form has no account columns; its decision date follows the amount directly: 358 + 13 =
    // 371.
    if (forma == u'K') {
        linha.Limpa(Coluna::AGENCIA);
        linha.Limpa(Coluna::CONTA_CORRENTE);
        linha.Limpa(Coluna::DIGITO_AGENCIA);
        linha.Limpa(Coluna::DIGITO_CONTA_CORRENTE);
        linha.Quantia(Coluna::VALOR_DOCUMENTO, ValorOuZero(r, 358, 13));
        linha.Quantia(Coluna::VALOR_PAGAMENTO, ValorOuZero(r, 358, 13));
        linha.CampoTotal(FormaCampoTotal::BancoFornecedor);
        return 371;
    }
    // Other letters still get zero amounts, so the row's amount columns are filled.
    linha.Quantia(Coluna::VALOR_DOCUMENTO, platform::Decimal::FromCents(0));
    linha.Quantia(Coluna::VALOR_PAGAMENTO, platform::Decimal::FromCents(0));
    return 0;
}

// Starts with "00" in all five columns and overwrites them only for a refusal, so codes on an
// accepted line are not shown.
void EscreveCodigos(const Registro& r, const QString& ocorrencia, LinhaResultado& linha)
{
    constexpr Coluna colunas[] = {Coluna::IR1, Coluna::IR2, Coluna::IR3, Coluna::IR4, Coluna::IR5};
    for (const Coluna coluna : colunas)
        linha.Texto(coluna, QStringLiteral("00"));
    if (!Recusa(ocorrencia))
        return;
    linha.Texto(Coluna::IR1, ocorrencia);
    linha.Texto(Coluna::IR2, r.Vista(166, 3));
    // The details hold three-character codes one after another. "123456789" gives IR3 "123", IR4
    // "456" and IR5 "789"; with "123456" IR5 keeps its "00". A group is taken only when complete,
    // except the first.
    const QString detalhes = r.Campo(169, 105);
    if (!detalhes.isEmpty())
        linha.Texto(Coluna::IR3, detalhes.mid(0, 3).trimmed());
    if (detalhes.size() > 5)
        linha.Texto(Coluna::IR4, detalhes.mid(3, 3).trimmed());
    if (detalhes.size() > 8)
        linha.Texto(Coluna::IR5, detalhes.mid(6, 3).trimmed());
}

bool Positivo(const QVariant& chave) { return !chave.isNull() && chave.toString().toDouble() > 0; }

}  // namespace

ResultadoLeitura LeRetornoSafra(ContextoLeitura& contexto)
{
    const auto& registros = contexto.arquivo.Registros();
    if (!registros.empty()) {
        const Registro& header = registros.front();
        if (auto recusa = ConfereCabecalho(header))
            return ResultadoLeitura::Recusado(*recusa);
        if (header.Posicao(2) == u'1')
            return ResultadoLeitura::Recusado(kAvisoRemessa);
    }
    // Covers the records after the trailer as well, although the loop below stops at it.
    for (size_t i = 1; i < registros.size(); ++i)
        ConfereRegistro(registros[i]);

    ResultadoLeitura resultado = contexto.NovoResultado();
    int contador = 0;
    // Every line up to the trailer is a detail, the last one included when
    // the bank sent no trailer.
    for (size_t i = 1; i < registros.size() && registros[i].Posicao(1) != kTrailer; ++i, ++contador) {
        const Registro& registro = registros[i];
        const bool transferencia = registro.Posicao(38) == u'T';
        const QChar forma = registro.Posicao(108);
        const QString ocorrencia = registro.Campo(109, 2);
        // A payment number that is no number counts as 0.
        const QString numeroPagamento = ChaveNumerica(registro.Campo(39, 24)).value_or(QStringLiteral("0"));

        // An empty optional means no row; a value inside it that is null or 0 still makes one.
        std::optional<QVariant> modalidade;
        // Transfers are matched by the key at 121 and carry 0 as their modality. Other lines need
        // a payment number different from 0, and form A, or form K with code "11", is not looked
        // up.
        if (transferencia) {
            if (const auto chave = ChaveNumerica(registro.Campo(121, 15)))
                if (contexto.itens.Transferencia(*chave))
                    modalidade = QVariant(0);
        } else if (numeroPagamento != QLatin1String("0") && !(forma == u'K' && ocorrencia == QLatin1String("11")) && forma != u'A') {
            if (const auto item = contexto.itens.Eletronico(kMarca, numeroPagamento))
                modalidade = item->idTituloPagarModalidade;
        }
        // The loop header still advances contador here, so ID is the detail's place in the file
        // and not in the result.
        if (!modalidade)
            continue;

        LinhaResultado linha;
        linha.Numero(Coluna::ID, contador + 1);
        linha.Texto(Coluna::CGC, registro.Vista(63, 14));
        linha.Texto(Coluna::FORNECEDOR, registro.Vista(296, 30));
        const int decisao = PreencheForma(registro, forma, linha);
        linha.Texto(Coluna::NUMERO_PAGAMENTO, numeroPagamento);
        linha.Texto(Coluna::NUMERO_TITULO, registro.Vista(80, 10));
        linha.Data(Coluna::DATA_VENCIMENTO, DataOuVazia(registro, 147, FormatoData::DDMMAA_2000));
        linha.Copia(Coluna::ID_TITULO_PAGAR_MODALIDADE, *modalidade);
        // Transfers have modality 0 and so show "X"; an electronic item with a modality above 0
        // shows the letter at position 38.
        linha.Texto(Coluna::TIPO, Positivo(*modalidade) ? registro.Campo(38, 1) : QStringLiteral("X"));
        linha.Numero(Coluna::TIPO_DOCUMENTO, 0);
        linha.Numero(Coluna::FORMA_PAGAMENTO, 0);
        EscreveCodigos(registro, ocorrencia, linha);

        // Testing decisao first avoids reading a field at position 0. Without a decision date, or
        // with one of zeros, the situation is not written.
        if (decisao && registro.Campo(decisao, 6) != QLatin1String("000000")) {
            // A listed occurrence code is a refusal, whatever codes follow it.
            if (!Recusa(ocorrencia)) {
                linha.Texto(Coluna::SITUACAO, QStringLiteral("OK"));
                linha.Data(Coluna::DATA_PAGAMENTO, DataObrigatoria(registro, decisao, FormatoData::DDMMAA_2000));
            } else {
                linha.Texto(Coluna::SITUACAO, QStringLiteral("REJEITADO"));
                linha.Limpa(Coluna::DATA_PAGAMENTO);
            }
        }
        resultado.linhas.push_back(std::move(linha));
    }
    // Depends on the value the caller put in contexto, not on anything read from the file.
    resultado.processaHabilitado = contexto.confirmacaoAgendamento != 1;
    return resultado;
}

}  // namespace korva::retorno
