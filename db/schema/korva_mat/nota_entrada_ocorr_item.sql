-- How one divergence is resolved within a resolution of the console.
CREATE TABLE korva_mat.nota_entrada_ocorr_item (
    id_nota_entrada_ocorr_item    numeric PRIMARY KEY,
    id_nota_entrada_ocorrencia    numeric NOT NULL,
    id_nota_entrada_divergencia   numeric NOT NULL,
    -- 'NO' invoice against order, 'NF' invoice against physical reception.
    tipo_divergencia              varchar(2),
    id_ocorrencias_compras        numeric,
    justificativa                 varchar(4000),
    necessita_devolucao_integral  numeric(1),
    necessita_ajustes             numeric(1),
    necessita_complemento         numeric(1),
    necessita_devolucao_parcial   numeric(1),
    aceita_entrega_parcial        numeric(1),
    -- 'P' pending, 'N' awaiting approval, 'A' approved, 'R' rejected.
    situacao                      varchar(1),
    usuario_criacao               varchar(60),
    data_criacao                  timestamp(0),
    usuario_aprovacao             varchar(60),
    data_aprovacao                timestamp(0)
);

CREATE INDEX nota_entrada_ocorr_item_divergencia ON korva_mat.nota_entrada_ocorr_item (id_nota_entrada_divergencia);
