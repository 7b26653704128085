/*
 * Reads a return of bank 409 whose details come in two record types, the second divided further by
 * a payment kind at position 65. LayoutDe turns type and kind into a table of positions, used
 * first to check that each line is long enough and later to find its key, dates and codes. The
 * check runs over the whole file before any row is built. PreencheTipo1 and PreencheTipo2 then
 * fill payee, account and amounts, and the main function derives the situation from the first code
 * and the status.
 */
#include "src/bankfiles/retorno/RetornoUnibanco.h"

#include "src/bankfiles/retorno/Campos.h"

namespace korva::retorno {

namespace {

const QString kMarca = QStringLiteral("/*PRG #7973*/");
constexpr int kTamanhoMaximo = 500;
constexpr QChar kHeader = u'0';
constexpr QChar kTipo1 = u'1';
constexpr QChar kTipo2 = u'2';
constexpr QChar kTrailer = u'9';

// Where a line's fields lie, by record type and payment kind.
struct Layout {
    int chave = 0, tamanhoChave = 0;  // 0: the line has no matching number
    int decisao = 0;                  // start of the six-digit decision date
    FormatoData formatoData = FormatoData::DDMMAA;
    int vencimento = 0;
    std::array<int, 5> codigos{};     // starts of IR1 to IR5; 0: emptied
    QString statusProcessar[2];       // statuses that allow the settlement
    // The default reaches just the payment kind, which LayoutDe needs in order to choose the other
    // positions.
    int ultimaPosicao = 65;           // the line must reach it
};

Layout LayoutDe(const Registro& registro)
{
    Layout layout;
    // Type 1 leaves codigos at 0, so its IR columns are emptied and a line of this type is not
    // marked as rejected. It must reach 500, the end of the paid amount: 488 + 13 - 1.
    if (registro.Posicao(1) == kTipo1) {
        layout.chave = 273, layout.tamanhoChave = 10;
        layout.decisao = 378;
        layout.vencimento = 399;
        layout.statusProcessar[0] = QStringLiteral("17");
        layout.statusProcessar[1] = QStringLiteral("22");
        layout.ultimaPosicao = 500;
        return layout;
    }
    // Type 2 has a single status; the second entry stays empty and is skipped in the comparison.
    layout.statusProcessar[0] = QStringLiteral("52");
    switch (registro.Posicao(65).unicode()) {
    case u'0': case u'1': case u'2': case u'3': case u'4': case u'7': case u'8':
        layout.chave = 79, layout.tamanhoChave = 15;
        layout.decisao = 351;
        layout.vencimento = 253;
        layout.codigos = {384, 386, 388, 400, 402};
        // The last code takes two positions from 402, so the line must reach 403.
        layout.ultimaPosicao = 403;
        break;
    case u'9':
        layout.chave = 231, layout.tamanhoChave = 15;
        layout.decisao = 100;
        layout.vencimento = 253;
        layout.codigos = {378, 380, 383, 385, 387};
        layout.ultimaPosicao = 388;
        break;
    // This kind writes its dates year first and uses one field, at 351, both as decision date and
    // as due date.
    case u'6':
        layout.chave = 357, layout.tamanhoChave = 11;
        layout.decisao = 351;
        layout.formatoData = FormatoData::AAMMDD;
        layout.vencimento = 351;
        layout.codigos = {384, 386, 388, 400, 402};
        layout.ultimaPosicao = 403;
        break;
    // For other kinds chave stays 0: the line is checked and counted but not looked up.
    default:
        break;
    }
    return layout;
}

// Blanks at the end do not count towards the maximum, but they show that a short line was really
// cut. With ultimaPosicao 403, a line of 300 positions ending in blanks is an error, while one of
// 290 ending in text passes as stripped.
void ConfereRegistro(const Registro& registro, int ultimaPosicao)
{
    const int semBrancos = registro.TamanhoSemBrancosFinais();
    if (semBrancos > kTamanhoMaximo)
        ErroNaLinha(registro, QStringLiteral("o registro tem %1 posições; o layout do banco 409 tem até %2.")
                                  .arg(semBrancos)
                                  .arg(kTamanhoMaximo));
    // A stripped line (no blank left at its end) reads as if padded.
    if (registro.Texto().size() < ultimaPosicao && semBrancos < registro.Texto().size())
        ErroNaLinha(registro, QStringLiteral("o registro tem %1 posições; faltam campos até a posição %2.")
                                  .arg(registro.Texto().size())
                                  .arg(ultimaPosicao));
}

void PreencheTipo1(const Registro& r, LinhaResultado& linha)
{
    linha.Texto(Coluna::FORNECEDOR, r.Vista(165, 30));
    linha.Texto(Coluna::AGENCIA, r.Vista(195, 4));
    linha.Numero(Coluna::CONTA_CORRENTE, NumeroDoCampo(r, 199, 6));
    linha.Texto(Coluna::DIGITO_CONTA_CORRENTE, r.Vista(205, 1));
    linha.Numero(Coluna::BANCO, NumeroDoCampo(r, 215, 3));
    linha.Quantia(Coluna::VALOR_DOCUMENTO, ValorDoCampo(r, 405, 13));
    linha.Quantia(Coluna::VALOR_PAGAMENTO, ValorDoCampo(r, 488, 13));
    linha.CampoTotal(FormaCampoTotal::BancoAgenciaContaFornecedor);
}

// Expects a kind for which LayoutDe gives a key, since other lines find no item. Both amount
// columns take the same value at 66.
void PreencheTipo2(const Registro& r, QChar tipoPagamento, LinhaResultado& linha)
{
    const platform::Decimal valor = ValorDoCampo(r, 66, 13);
    linha.Quantia(Coluna::VALOR_DOCUMENTO, valor);
    linha.Quantia(Coluna::VALOR_PAGAMENTO, valor);
    // Kind 6 takes account and payee from the start of the record and has a fixed bank, so it
    // returns before the fields of the other kinds are read.
    if (tipoPagamento == u'6') {
        linha.Texto(Coluna::AGENCIA, r.Vista(2, 4));
        linha.Numero(Coluna::CONTA_CORRENTE, NumeroDoCampo(r, 6, 6));
        linha.Texto(Coluna::DIGITO_CONTA_CORRENTE, r.Vista(12, 1));
        linha.Texto(Coluna::FORNECEDOR, r.Vista(13, 30));
        linha.Numero(Coluna::BANCO, QStringLiteral("409"));
        const QChar imposto = r.Posicao(334);
        // Another value at 334 leaves the total field unset.
        if (imposto == u'1')
            linha.CampoTotal(FormaCampoTotal::Darf);
        else if (imposto == u'2')
            linha.CampoTotal(FormaCampoTotal::Gps);
        return;
    }
    linha.Numero(Coluna::BANCO, NumeroDoCampo(r, 44, 4));
    linha.Texto(Coluna::FORNECEDOR, r.Vista(106, 30));
    // Kind 9 shares bank and payee positions with the remaining kinds but has no account, so those
    // columns are cleared.
    if (tipoPagamento == u'9') {
        linha.Limpa(Coluna::AGENCIA);
        linha.Limpa(Coluna::CONTA_CORRENTE);
        linha.Limpa(Coluna::DIGITO_CONTA_CORRENTE);
        linha.CampoTotal(FormaCampoTotal::BancoFornecedor);
        return;
    }
    linha.Texto(Coluna::AGENCIA, r.Vista(48, 4));
    linha.Numero(Coluna::CONTA_CORRENTE, NumeroDoCampo(r, 52, 10));
    // The two check digits lie far from the branch and account they belong to, at 324 and 325.
    linha.Texto(Coluna::DIGITO_AGENCIA, r.Vista(324, 1));
    linha.Texto(Coluna::DIGITO_CONTA_CORRENTE, r.Vista(325, 1));
    linha.CampoTotal(FormaCampoTotal::Completo);
}

}  // namespace

ResultadoLeitura LeRetornoUnibanco(ContextoLeitura& contexto)
{
    const auto& registros = contexto.arquivo.Registros();
    if (!registros.empty()) {
        const Registro& header = registros.front();
        // Measured without the blanks at the end, so a header padded beyond 500 positions is still
        // accepted.
        if (header.TamanhoSemBrancosFinais() > kTamanhoMaximo)
            return ResultadoLeitura::Recusado(
                QStringLiteral("Atenção! O arquivo não está no layout do banco 409: o cabeçalho tem %1 posições.")
                    .arg(header.TamanhoSemBrancosFinais()));
        if (header.Posicao(1) != kHeader)
            return ResultadoLeitura::Recusado(
                QStringLiteral("Atenção! O arquivo não começa com o cabeçalho de um retorno do banco 409."));
    }
    for (size_t i = 1; i < registros.size(); ++i) {
        const QChar tipo = registros[i].Posicao(1);
        if (tipo != kTipo1 && tipo != kTipo2 && tipo != kTrailer)
            ErroNaLinha(registros[i], QStringLiteral("tipo de registro \"%1\" (posição 1) desconhecido.")
                                          .arg(registros[i].Bruto(1, 1)));
        // A trailer needs only its type character. The type is tested first because LayoutDe
        // treats whatever is not type 1 as type 2.
        ConfereRegistro(registros[i], tipo == kTrailer ? 1 : LayoutDe(registros[i]).ultimaPosicao);
    }

    ResultadoLeitura resultado = contexto.NovoResultado();
    int contador = 0;
    for (size_t i = 1; i < registros.size(); ++i) {
        const Registro& registro = registros[i];
        const QChar tipo = registro.Posicao(1);
        // Trailers are skipped without being counted and do not end the loop, so details after one
        // are still read.
        if (tipo != kTipo1 && tipo != kTipo2)
            continue;
        const Layout layout = LayoutDe(registro);
        std::optional<ItemPagamento> item;
        // Position 0 stands for no key, so the field is read only when the layout has one.
        const QString numeroPagamento =
            layout.chave ? registro.Campo(layout.chave, layout.tamanhoChave) : QString();
        if (layout.chave)
            if (const auto chave = ChaveNumerica(numeroPagamento))
                item = contexto.itens.Eletronico(kMarca, *chave);
        if (item) {
            LinhaResultado linha;
            linha.Numero(Coluna::ID, contador + 1);
            if (tipo == kTipo1)
                PreencheTipo1(registro, linha);
            else
                PreencheTipo2(registro, registro.Posicao(65), linha);
            linha.Texto(Coluna::NUMERO_PAGAMENTO, numeroPagamento);
            linha.Data(Coluna::DATA_VENCIMENTO, DataOuVazia(registro, layout.vencimento, layout.formatoData));
            constexpr Coluna colunas[] = {Coluna::IR1, Coluna::IR2, Coluna::IR3, Coluna::IR4, Coluna::IR5};
            // The columns and codigos run in parallel: entry 0 is IR1 and entry 4 is IR5.
            for (int n = 0; n < 5; ++n) {
                if (layout.codigos[size_t(n)])
                    linha.Texto(colunas[n], registro.Campo(layout.codigos[size_t(n)], 2));
                else
                    linha.Limpa(colunas[n]);
            }
            const QString status = registro.Campo(376, 2);
            // The second status is compared only when set. Otherwise an empty status on a type 2
            // line would equal the empty entry and be marked for processing.
            const bool processar = status == layout.statusProcessar[0]
                                   || (!layout.statusProcessar[1].isEmpty() && status == layout.statusProcessar[1]);
            linha.Numero(Coluna::PROCESSAR, processar ? 1 : 0);
            linha.Texto(Coluna::TIPO, QStringLiteral("D"));
            linha.Numero(Coluna::TIPO_DOCUMENTO, 0);
            linha.Limpa(Coluna::FORMA_PAGAMENTO);
            linha.Copia(Coluna::NUMERO_TITULO, item->sequencialTituloPagar);
            linha.Copia(Coluna::ID_TITULO_PAGAR_MODALIDADE, item->idTituloPagarModalidade);
            linha.Numero(Coluna::CODIGO_BANCO, 409);

            // A decision date of zeros means no decision yet, so the row keeps its codes and
            // PROCESSAR but gets no situation.
            if (registro.Campo(layout.decisao, 6) != QLatin1String("000000")) {
                const QString ir1 = layout.codigos[0] ? registro.Campo(layout.codigos[0], 2) : QString();
                // A first code of whatever value is a refusal and outweighs the status: a type 2
                // line with status "52" and a code in IR1 is rejected although PROCESSAR is 1.
                // With neither a code nor an allowed status, the situation stays unwritten.
                if (!ir1.isEmpty()) {
                    linha.Texto(Coluna::SITUACAO, QStringLiteral("REJEITADO"));
                    linha.Limpa(Coluna::DATA_PAGAMENTO);
                } else if (processar) {
                    linha.Texto(Coluna::SITUACAO, QStringLiteral("OK"));
                    linha.Data(Coluna::DATA_PAGAMENTO,
                               DataObrigatoria(registro, layout.vencimento, layout.formatoData));
                }
            }
            resultado.linhas.push_back(std::move(linha));
        }
        // Lines without an item count too, so the IDs in the result can have gaps.
        ++contador;
    }
    // Set for the whole file; whether a single row may be settled is told by its PROCESSAR column.
    resultado.processaHabilitado = true;
    return resultado;
}

}  // namespace korva::retorno
