#pragma once

#include "platform/dotmatrix/Fonte.h"
#include "platform/dotmatrix/Page.h"
#include "platform/dotmatrix/PrintDialogs.h"
#include "platform/dotmatrix/PrintSink.h"
#include "platform/dotmatrix/TextEncoder.h"

#include <functional>
#include <memory>

namespace platform::dotmatrix {

struct TOpcoesPreview {
    bool Preview = false;  // Fechar shows the pages first and prints only on request
};

// The dot-matrix printer component: a job of character-grid pages filled at
// rows and columns counted from 1, printed on Fechar as Epson ESC/P bytes.
//
// A job: Abrir, then Imp/ImpF/ImpD and Novapagina, then Fechar. Setup may come
// at any point; refusing it while a job is open cancels the job, so Fechar
// prints nothing. Abrir on an open job starts over. Layout properties are read
// when placing (row bounds) and when printing (everything else), so a caller
// may change them after Abrir.
class TRDprint {
public:
    using SinkFactory = std::function<std::unique_ptr<PrintSink>(const Destino&)>;

    // Without dialogs the Qt windows are used; without a factory, a file
    // destination goes to a FileSink and a printer to a CupsSink.
    explicit TRDprint(std::shared_ptr<PrintDialogs> dialogs = nullptr, SinkFactory sinks = nullptr);

    FonteTamanho FonteTamanhoPadrao() const { return fonte_; }
    void SetFonteTamanhoPadrao(FonteTamanho fonte) { fonte_ = fonte; }
    int TamanhoQteColunas() const { return colunas_; }
    void SetTamanhoQteColunas(int colunas);
    int TamanhoQteLinhas() const { return linhas_; }
    void SetTamanhoQteLinhas(int linhas);  // 1 to 127, the printer's page-length range
    QteLPP TamanhoQteLPP() const { return lpp_; }
    void SetTamanhoQteLPP(QteLPP lpp) { lpp_ = lpp; }
    // Kept for the callers that set it; jobs always go through the spooler or a file.
    bool UsaGerenciadorImpr() const { return usaGerenciador_; }
    void SetUsaGerenciadorImpr(bool usa) { usaGerenciador_ = usa; }
    TipoAcentuacao Acentuacao() const { return acentuacao_; }
    void SetAcentuacao(TipoAcentuacao acentuacao) { acentuacao_ = acentuacao; }
    CodePage PaginaCodigo() const { return codePage_; }
    void SetPaginaCodigo(CodePage codePage) { codePage_ = codePage; }
    int NumerodeCopias() const { return copias_; }
    void SetNumerodeCopias(int copias);
    TOpcoesPreview& OpcoesPreview() { return preview_; }
    const TOpcoesPreview& OpcoesPreview() const { return preview_; }
    const Destino& Destinacao() const { return destino_; }
    void SetDestinacao(Destino destino) { destino_ = std::move(destino); }
    const QString& TituloSetup() const { return tituloSetup_; }
    void SetTituloSetup(QString titulo) { tituloSetup_ = std::move(titulo); }
    // General-purpose integer of the caller (the set-up-once flag of the invoice routines).
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    void Abrir();
    void Imp(int linha, int coluna, const QString& texto);
    void ImpF(int linha, int coluna, const QString& texto, TTipoFonte fonte);
    // Right-aligned: the text's last character falls on the column. A text
    // longer than the column starts at column 1 rather than losing characters.
    void ImpD(int linha, int coluna, const QString& texto, TTipoFonte fonte = {});
    void Novapagina();
    bool Setup();
    // Ends the job; true when it went to the printer or file. An empty, cancelled
    // or not-opened job and a preview closed without printing send nothing.
    bool Fechar();
    // Ends the open job without sending it: what was placed is dropped (a
    // routine that stops half way leaves no job behind for the next one).
    void Descarta();

    bool Aberto() const { return aberto_; }
    bool Cancelado() const { return cancelado_; }
    // The job being built, or the last one after Fechar.
    const Document& Documento() const { return documento_; }
    // The printer's bytes for the job as it stands.
    QByteArray Render() const;

private:
    void Place(int linha, int coluna, const QString& texto, TTipoFonte fonte);

    std::shared_ptr<PrintDialogs> dialogs_;
    SinkFactory sinks_;

    FonteTamanho fonte_ = FonteTamanho::S10cpp;
    int colunas_ = 80;
    int linhas_ = 66;
    QteLPP lpp_ = QteLPP::Seis;
    bool usaGerenciador_ = true;
    TipoAcentuacao acentuacao_ = TipoAcentuacao::Transliterate;
    CodePage codePage_ = CodePage::Cp850;
    int copias_ = 1;
    TOpcoesPreview preview_;
    Destino destino_;
    QString tituloSetup_ = QStringLiteral("Configuração da Impressora");
    int tag_ = 0;

    Document documento_;
    bool aberto_ = false;
    bool cancelado_ = false;
};

}  // namespace platform::dotmatrix
