-- Order categories of the point of sale: the sale's intermediary, when any.
CREATE TABLE korva_pdv.categoria_pedido (
    sequencial_categoria_pedido  numeric PRIMARY KEY,
    descricao                    varchar(100),
    cnpj_intermediador           varchar(14),
    identificacao_perfil         varchar(60),
    utiliza_intermediador        numeric(1)
);
