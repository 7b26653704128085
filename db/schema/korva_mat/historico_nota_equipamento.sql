-- Notes of an incoming invoice about the fixed assets its items were charged to.
CREATE TABLE korva_mat.historico_nota_equipamento (
    id_historico_nota_equipamento  numeric PRIMARY KEY,
    id_bem                         numeric NOT NULL,
    sequencial_nota_entrada        numeric NOT NULL,
    observacoes                    varchar(512)
);

CREATE SEQUENCE korva_mat.sq_historico_nota_equipamento;
CREATE INDEX historico_nota_equipamento_nota ON korva_mat.historico_nota_equipamento (sequencial_nota_entrada);
