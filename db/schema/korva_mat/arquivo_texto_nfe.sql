-- The NF-e text last generated for an outgoing invoice, one row per invoice.
CREATE TABLE korva_mat.arquivo_texto_nfe (
    sequencial_nota_saida numeric PRIMARY KEY,
    nfe                   text,
    data_criacao          timestamp(0),
    usuario_criacao       varchar(60)
);
