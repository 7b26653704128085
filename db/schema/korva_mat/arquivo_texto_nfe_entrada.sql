-- The NF-e text last generated for an incoming invoice, one row per invoice.
CREATE TABLE korva_mat.arquivo_texto_nfe_entrada (
    sequencial_nota_entrada numeric PRIMARY KEY,
    nfe                     text,
    data_criacao            timestamp(0),
    usuario_criacao         varchar(60)
);
