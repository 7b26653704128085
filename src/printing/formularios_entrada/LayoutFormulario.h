#pragma once

#include "platform/dotmatrix/Fonte.h"
#include "src/printing/formularios_entrada/ConsultasFormulario.h"
#include "src/printing/formularios_entrada/PaginacaoDuasAreas.h"
#include "src/printing/formularios_entrada/PaginacaoTransporte.h"

#include <QString>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

// A customer's pre-printed incoming-invoice form as data: the printer's
// geometry, where each value goes (row, column, content, font), how titles,
// items and observations run, the line limit, the paging and the few
// customer-specific steps. One engine (MotorFormulario) prints them all.
// Rows and columns count from 1 on the form's grid.
namespace korva::formularios_entrada {

using platform::dotmatrix::Fonte;
using platform::dotmatrix::TTipoFonte;

enum class Formato {
    Texto,              // the field as text; its first `largura` characters when given
    TextoSemAcentos,    // the same with the accents taken off
    TextoDireita,       // the text right-aligned in `largura`
    Fixo,               // `texto` itself
    NumeroNota,         // "000000"; without a field, the number the run prints
    Valor,              // amount mask
    ValorDireita,       // amount mask right-aligned in `largura`
    Quantidade,         // "00#.###"
    QuantidadeDireita,  // "#,##0.00" right-aligned in `largura`
    Aliquota,           // the rate in `mascara`
    Documento,          // tax-number rule
    Mascara,            // `mascara` (the frame's format language), right-aligned in `largura` when given
    Percentual,         // the rate rounded to a whole number and "%", right-aligned in `largura`;
                        // an empty rate prints `texto` ("%" or "0%")
    Trecho,             // characters `inicio` (from 1) to `inicio` + `largura` - 1 of the field's text
    CepComHifen,        // characters 1 to 5, "-", characters 6 to 8 of the field's text
    NumeroCurto,        // the number's plain text, of which the last six characters
};

struct Conteudo {
    Formato formato = Formato::Texto;
    const char* campo = nullptr;
    int largura = 0;
    const char* texto = nullptr;    // Fixo: the text; otherwise a prefix in front of the value
    const char* mascara = nullptr;  // Aliquota, Mascara
    int inicio = 0;                 // Trecho
};

inline Conteudo Texto(const char* campo, int primeiros = 0) { return {Formato::Texto, campo, primeiros}; }
inline Conteudo TextoSemAcentos(const char* campo) { return {Formato::TextoSemAcentos, campo}; }
inline Conteudo TextoDireita(const char* campo, int largura) { return {Formato::TextoDireita, campo, largura}; }
inline Conteudo Fixo(const char* texto) { return {Formato::Fixo, nullptr, 0, texto}; }
inline Conteudo Numero(const char* campo = nullptr) { return {Formato::NumeroNota, campo}; }
inline Conteudo Moeda(const char* campo) { return {Formato::Valor, campo}; }
inline Conteudo MoedaDireita(const char* campo, int largura = 10) { return {Formato::ValorDireita, campo, largura}; }
inline Conteudo Qtd(const char* campo) { return {Formato::Quantidade, campo}; }
inline Conteudo QtdDireita(const char* campo, int largura) { return {Formato::QuantidadeDireita, campo, largura}; }
inline Conteudo Taxa(const char* campo, const char* mascara) { return {Formato::Aliquota, campo, 0, nullptr, mascara}; }
inline Conteudo Doc(const char* campo) { return {Formato::Documento, campo}; }
inline Conteudo Mascarado(const char* campo, const char* mascara, int largura = 0)
{
    return {Formato::Mascara, campo, largura, nullptr, mascara};
}
inline Conteudo Percentual(const char* campo, int largura, const char* vazio)
{
    return {Formato::Percentual, campo, largura, vazio};
}
inline Conteudo Trecho(const char* campo, int inicio, int tamanho)
{
    return {Formato::Trecho, campo, tamanho, nullptr, nullptr, inicio};
}
inline Conteudo CepComHifen(const char* campo) { return {Formato::CepComHifen, campo}; }
inline Conteudo NumeroCurto() { return {Formato::NumeroCurto}; }
inline Conteudo ComPrefixo(const char* prefixo, Conteudo conteudo)
{
    conteudo.texto = prefixo;
    return conteudo;
}

struct Posicao {
    int linha;
    int coluna;
};

// One value on a fixed row of the form.
struct Colocacao {
    int linha;
    int coluna;
    Conteudo conteudo;
    TTipoFonte fonte = {};
};

// One column of an item line; the row is the item's.
struct ColunaItem {
    int coluna;
    Conteudo conteudo;
    TTipoFonte fonte = {};
};

// The printer component's settings; an empty optional leaves the caller's value.
struct ConfiguracaoImpressora {
    platform::dotmatrix::FonteTamanho fonte = platform::dotmatrix::FonteTamanho::S10cpp;
    int colunas = 80;
    int linhas = 66;
    platform::dotmatrix::QteLPP lpp = platform::dotmatrix::QteLPP::Seis;
    std::optional<bool> gerenciador = std::nullopt;
    std::optional<bool> preview = std::nullopt;
};

// Titles payable.
struct TitulosCorridos {  // one running line, wrapping before `limite`
    int linha;
    int coluna;
    int limite;
    int espaco;
};
struct CaixaTitulo {  // one box of a titles grid, filled in query order
    int linha;
    int colunaNumero;
    int colunaVencimento;
    int colunaValor;
};
struct TitulosEmLinhas {  // one title a row
    int primeiraLinha;    // 0: the row of the last slice of the amount in words
    int maximo;
    int colunaNumero;
    int colunaVencimento;
    int colunaValor;
};
struct TitulosNumaLinha {  // every title in one text
    int linha;
    int coluna;
};
using Titulos = std::variant<std::monostate, TitulosCorridos, std::vector<CaixaTitulo>, TitulosEmLinhas, TitulosNumaLinha>;

// Observations.
struct ObservacoesEmFatias {  // joined into one line, cut into slices, each on the next row
    int largura;
    int quantas;
    int coluna;
    int linhasAposItens = 1;  // 2: one blank row after the last item
};
struct ObservacoesEmLinhasFixas {  // three slices of 80 on fixed rows, the third trimmed
    int linhas[3];
    int coluna;
    bool juntaLinhas;
    const char* campo = "OBSERVACOES";
};
struct ObservacoesLinhasGuardadas {  // the stored lines, whole, from the row after the last item
    const char* campo;
    int coluna;
};
using Observacoes = std::variant<std::monostate, ObservacoesEmFatias, ObservacoesEmLinhasFixas, ObservacoesLinhasGuardadas>;

// More lines than `maximo` (items, and observation slices when counted) are
// refused before anything prints.
struct Limite {
    int maximo = 0;  // 0: no limit
    bool contaObservacoes = true;
};

// Paging.
struct FolhaUnica {
    int primeiraLinhaItem = 1;
};
struct FolhasContinuas {
    int linhaAntes;  // the row before a sheet's first item line
    int limite;      // lines a sheet holds, the brought-forward line included
    int colunaTransporte;
    int larguraObservacao;
    int colunaObservacao;
    std::vector<Colocacao> asteriscos;  // the totals and carrier boxes of an unfinished sheet
};
struct DuasAreas {
    AreasFormulario areas;
    std::vector<ColunaItem> colunasServico;
    int colunaTransporte;    // the carry-forward lines
    int colunaDeTransporte;  // the brought-forward lines
    std::vector<Colocacao> asteriscos;           // every unfinished sheet
    std::vector<Colocacao> asteriscosServicos;   // and, with services, their two boxes
    std::vector<Colocacao> totaisServicos;       // the last sheet, with services
    Posicao numeroParcial;                       // the number on an unfinished sheet
    int colunaObservacao;
};
// Sheets that carry the running total of the items: a full sheet ends with
// "A TRANSPORTAR" and its totals boxes covered, the next one opens with
// "DE TRANSPORTE" under the same header (PaginacaoTransporte).
struct FolhasComTransporte {
    ParametrosTransporte folhas;
    int colunaDeTransporte;
    int colunaATransportar;
    std::vector<Colocacao> rodapeContinuacao;     // every sheet that goes on
    std::vector<Colocacao> cabecalhoContinuacao;  // the header of the sheets after the first
    int ultimaLinhaObservacao = 0;                // stored observation lines stop there (0: no limit)
};
using Paginacao = std::variant<FolhaUnica, FolhasContinuas, DuasAreas, FolhasComTransporte>;

// When the printer's set-up dialog shows.
enum class Configuracao {
    UmaVez,           // at the end, the first time a form prints on the component (its Tag)
    SempreEUmaVez,    // right after the job opens, at every print, and the first time at the end too
    Nunca,
    NaAbertura,       // right after the job opens, at every print; refused: nothing printed
};

// The forms whose invoices get their number at their first print, from the
// company's number sequence (NumeracaoNotaEntrada), before anything is placed.
struct NumeracaoNaImpressao {
    QString marca;               // of the numbering statements
    bool comPropriedade = false; // the rural property of the print goes into the invoice
};

struct Formulario;
using FormularioFn = const Formulario& (*)();

// Invoices of some companies print on another form.
struct Despacho {
    std::vector<std::pair<int, FormularioFn>> empresas;
    QString marca;           // of the company query
    bool avisaFalha = false; // a failed company query warns and prints here
};

// The amount in words: up to `quantas` slices of `largura` from `linha`.
struct ValorPorExtenso {
    int linha;
    int coluna;
    int largura;
    int quantas;
};

// A fixed text printed when a column of the company's sales parameters holds one of `valores`.
struct MarcaCondicional {
    int linha;
    int coluna;
    const char* texto;
    const char* campo;
    std::vector<int> valores;
};

// The items again, one a row, in the form's lower part.
struct SegundaListaItens {
    int primeiraLinha;
    std::vector<ColunaItem> colunas;
};

struct Formulario {
    const char* nome = "";
    ConfiguracaoImpressora impressora = {};
    ConsultaCabecalho cabecalho = {};
    ConsultaItens itens = {};
    QString marcaTitulos = {};   // program mark of the titles query
    QString marcaImpressa = {};  // program mark of the printed-mark statement
    std::vector<Colocacao> cabecalhoPagina = {};  // on every sheet
    Titulos titulos = {};
    std::vector<ColunaItem> colunasItem = {};
    bool regraZero = true;  // zero and negative numbers of an item line print blank
    Observacoes observacoes = {};
    Limite limite = {};
    std::vector<Colocacao> fechamento = {};  // the last sheet: totals, carrier, the number again
    Paginacao paginacao = {};
    Configuracao configuracao = Configuracao::UmaVez;
    std::optional<Despacho> despacho = std::nullopt;
    std::optional<ValorPorExtenso> extenso = std::nullopt;
    std::optional<MarcaCondicional> marcaCondicional = std::nullopt;
    std::optional<SegundaListaItens> segundaLista = std::nullopt;
    bool numeroProjetado = false;  // never printed: the next number of the series, not stored
    bool verificaNota = false;     // a key without invoice warns before anything else
    bool clienteDaLista = false;   // the client and carrier come from the calling list
    bool propriedadeDaLista = false;  // with clienteDaLista: the client and the rural property of the list
    std::optional<NumeracaoNaImpressao> numeracao = std::nullopt;  // no printed mark after the page: the number's
};

}  // namespace korva::formularios_entrada
