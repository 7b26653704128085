/*
 * Turns a PagFor file into result rows in three stages: the header is checked and can refuse the
 * file, then every other record is checked, and only then are rows built. Each detail is matched
 * to a known payment through the context, and a detail without a match gives no row. The header's
 * digit at position 68 tells schedulings from payments, and so decides which occurrence codes
 * count as accepted and whether processing is enabled.
 */
#include "src/bankfiles/retorno/RetornoBradescoPagFor.h"

#include "src/bankfiles/retorno/Campos.h"

#include <QStringList>

namespace korva::retorno {

namespace {

const QString kMarca = QStringLiteral("/*PRG# 7327*/");
constexpr int kTamanhoRegistro = 500;
constexpr QChar kHeader = u'0';
constexpr QChar kTransacao = u'1';
constexpr QChar kTrailer = u'9';
// Boleto payments, matched by the bank's tracking code.
const QString kModalidadeRastreada = QStringLiteral("30");

// Applies to the records after the header, so a second header among them is reported as an unknown
// type.
void ConfereRegistro(const Registro& registro)
{
    if (const auto tamanho = registro.TamanhoForaDoLayout(kTamanhoRegistro))
        ErroNaLinha(registro, QStringLiteral("o registro tem %1 posições; o layout PagFor tem %2.")
                                  .arg(*tamanho)
                                  .arg(kTamanhoRegistro));
    const QChar tipo = registro.Posicao(1);
    if (tipo != kTransacao && tipo != kTrailer)
        ErroNaLinha(registro, QStringLiteral("tipo de registro \"%1\" (posição 1) desconhecido.").arg(registro.Bruto(1, 1)));
}

// Returns the warning instead of raising, so that the caller can turn it into a refusal.
std::optional<QString> ConfereCabecalho(const Registro& header)
{
    if (const auto tamanho = header.TamanhoForaDoLayout(kTamanhoRegistro))
        return QStringLiteral("Atenção! O arquivo não está no layout PagFor: o cabeçalho tem %1 posições.")
            .arg(*tamanho);
    if (header.Posicao(1) != kHeader)
        return QStringLiteral("Atenção! O arquivo não começa com o cabeçalho de um arquivo PagFor.");
    return std::nullopt;
}

// The five occurrence codes of a detail (279-288).
QStringList Codigos(const Registro& registro)
{
    QStringList codigos;
    // Starts at 279, 281, 283, 285 and 287. Blank codes are kept as empty strings, so the list has
    // five entries and entry n belongs to column n + 1 of IR1 to IR5.
    for (int n = 0; n < 5; ++n)
        codigos << registro.Campo(279 + 2 * n, 2);
    return codigos;
}

// The position of the code among the five does not matter; one match is enough.
bool AlgumCodigo(const QStringList& codigos, std::initializer_list<const char*> aceitos)
{
    for (const char* aceito : aceitos)
        if (codigos.contains(QLatin1String(aceito)))
            return true;
    return false;
}

void PreencheColunas(const Registro& r, LinhaResultado& linha)
{
    linha.Texto(Coluna::CGC, r.Vista(3, 15));
    linha.Texto(Coluna::FORNECEDOR, r.Vista(18, 30));
    linha.Numero(Coluna::BANCO, NumeroDoCampo(r, 96, 3));
    linha.Texto(Coluna::AGENCIA, r.Vista(99, 5));
    linha.Texto(Coluna::DIGITO_AGENCIA, r.Vista(104, 1));
    linha.Numero(Coluna::CONTA_CORRENTE, NumeroDoCampo(r, 105, 13));
    linha.Texto(Coluna::DIGITO_CONTA_CORRENTE, r.Vista(118, 2));
    linha.CampoTotal(FormaCampoTotal::Completo);
    linha.Data(Coluna::DATA_VENCIMENTO, DataOuVazia(r, 166, FormatoData::AAAAMMDD));
    // The last argument is the position right after the field given by the two before it: 195 + 8
    // = 203, and below 205 + 13 = 218.
    linha.Quantia(Coluna::VALOR_DOCUMENTO, ValorDoCampo(r, 195, 8, 203));
    linha.Quantia(Coluna::VALOR_PAGAMENTO, ValorDoCampo(r, 205, 13, 218));
    linha.Numero(Coluna::TIPO_DOCUMENTO, NumeroDoCampo(r, 250, 2));
    linha.Numero(Coluna::FORMA_PAGAMENTO, NumeroDoCampo(r, 264, 2));
    constexpr Coluna colunas[] = {Coluna::IR1, Coluna::IR2, Coluna::IR3, Coluna::IR4, Coluna::IR5};
    const QStringList codigos = Codigos(r);
    for (int n = 0; n < 5; ++n)
        linha.Texto(colunas[n], codigos[n]);
    linha.Texto(Coluna::NUMERO_TITULO, r.Vista(416, 35));
}

}  // namespace

ResultadoLeitura LeRetornoBradescoPagFor(ContextoLeitura& contexto)
{
    const auto& registros = contexto.arquivo.Registros();
    // Must come before front(), which is undefined on an empty container.
    if (registros.empty())
        throw ErroArquivoRetorno(QStringLiteral("O arquivo de retorno está vazio: falta o cabeçalho."));
    const Registro& header = registros.front();
    if (auto recusa = ConfereCabecalho(header))
        return ResultadoLeitura::Recusado(*recusa);
    // A "0" at position 106 of the header marks a remittance file, which is refused before its
    // records are looked at.
    if (header.Posicao(106) == u'0')
        return ResultadoLeitura::Recusado(kAvisoRemessa);
    // Checks the whole file before any row exists, including lines after the trailer, which the
    // loop below never reads.
    for (size_t i = 1; i < registros.size(); ++i)
        ConfereRegistro(registros[i]);

    ResultadoLeitura resultado = contexto.NovoResultado();
    // 1 is a confirmation of schedulings; any other value is handled as one of payments.
    const int confirmacaoAgendamento = DigitoDoCampo(header, 68);
    resultado.confirmacaoAgendamento = confirmacaoAgendamento;
    resultado.legenda = confirmacaoAgendamento == 1 ? kLegendaAgendamento : kLegendaPagamentos;

    // Counts the details read, not the rows made, because the loop advances it on continue too.
    int contador = 0;
    bool agendamentoRecusado = false;
    // Every line up to the trailer is a detail, the last one included when
    // the bank sent no trailer.
    for (size_t i = 1; i < registros.size() && registros[i].Posicao(1) != kTrailer; ++i, ++contador) {
        const Registro& registro = registros[i];
        const QChar tipoPagamento = registro.Posicao(120);
        const bool comLetra = tipoPagamento == u'D' || tipoPagamento == u'T';
        // A "D" or "T" at position 120 is a type letter and the number is the 15 positions after
        // it. Without the letter, position 120 belongs to the number, which then has 16.
        const QString numeroPagamento = comLetra ? registro.Campo(121, 15) : registro.Campo(120, 16);
        const bool rastreado = registro.Campo(264, 2) == kModalidadeRastreada;

        bool encontrado = false;
        // Stays an invalid QVariant for a transfer, whose lookup only tells whether it exists.
        QVariant modalidade;
        if (tipoPagamento == u'T') {
            if (const auto chave = ChaveNumerica(numeroPagamento))
                encontrado = contexto.itens.Transferencia(*chave).has_value();
        } else if (!rastreado) {
            if (const auto chave = ChaveNumerica(numeroPagamento)) {
                if (const auto item = contexto.itens.Eletronico(kMarca, *chave)) {
                    encontrado = true;
                    modalidade = item->idTituloPagarModalidade;
                }
            }
        } else if (!numeroPagamento.isEmpty()) {
            // The tracking code is looked up as text, with no conversion to a numeric key as in
            // the other two branches.
            if (const auto id = contexto.itens.ModalidadePorRastreamento(numeroPagamento)) {
                encontrado = true;
                modalidade = *id;
            }
        }
        if (!encontrado)
            continue;

        LinhaResultado linha;
        // Numbers follow the details in the file: if the second of three has no match, the rows
        // are 1 and 3.
        linha.Numero(Coluna::ID, contador + 1);
        PreencheColunas(registro, linha);
        // For a tracked payment the file holds the tracking code, so the payment number comes from
        // the matched record instead.
        linha.Texto(Coluna::NUMERO_PAGAMENTO,
                    rastreado ? contexto.pagamentos.NumeroPagamento(modalidade) : numeroPagamento);
        linha.Texto(Coluna::TIPO, comLetra ? QString(tipoPagamento) : QStringLiteral("X"));
        linha.Copia(Coluna::ID_TITULO_PAGAR_MODALIDADE, modalidade);

        // A payment date of eight zeros leaves the situation unset and the row is still added. A
        // blank date is not equal to the zeros and goes through the decision below.
        if (registro.Campo(266, 8) != QLatin1String("00000000")) {
            const QStringList codigos = Codigos(registro);
            bool aceito = false;
            // "HF" is accepted in both kinds of file. Otherwise a payment needs "BW" and a
            // scheduling "BD" or "HA": a scheduling with only "BW" is rejected.
            if (confirmacaoAgendamento != 1 || AlgumCodigo(codigos, {"HF"})) {
                aceito = AlgumCodigo(codigos, {"BW", "HF"});
            } else {
                aceito = AlgumCodigo(codigos, {"BD", "HA"});
                // Once true it stays true, so one refused scheduling marks the whole file.
                agendamentoRecusado = agendamentoRecusado || !aceito;
            }
            if (aceito) {
                linha.Texto(Coluna::SITUACAO, QStringLiteral("OK"));
                linha.Data(Coluna::DATA_PAGAMENTO, DataObrigatoria(registro, 266, FormatoData::AAAAMMDD));
            } else {
                linha.Texto(Coluna::SITUACAO, QStringLiteral("REJEITADO"));
                linha.Limpa(Coluna::DATA_PAGAMENTO);
            }
        }
        resultado.linhas.push_back(std::move(linha));
    }
    // A payment file always enables processing. A scheduling file enables it only if some matched
    // detail was refused: three rows with "BD" give false, and one more with only "BW" and a
    // payment date gives true.
    resultado.processaHabilitado = confirmacaoAgendamento != 1 || agendamentoRecusado;
    return resultado;
}

}  // namespace korva::retorno
