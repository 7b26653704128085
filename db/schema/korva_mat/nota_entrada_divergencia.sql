-- Differences between an incoming invoice and its purchase orders or its
-- physical reception, computed by pkg_nota_entrada.validar_nota.
CREATE TABLE korva_mat.nota_entrada_divergencia (
    id_nota_entrada_divergencia  numeric PRIMARY KEY,
    sequencial_nota_entrada      numeric NOT NULL,
    descricao                    varchar(4000),
    valor_a                      numeric(20,4),
    valor_b                      numeric(20,4),
    -- 'O' obligatory (blocks closing), 'A' warning.
    tipo                         varchar(1),
    -- 'NO' invoice against order, 'RF' physical reception.
    tipo_divergencia             varchar(2),
    -- 'P' pending, 'R' resolved; other values belong to the divergence console.
    situacao                     varchar(1) DEFAULT 'P'
);

CREATE INDEX nota_entrada_divergencia_nota ON korva_mat.nota_entrada_divergencia (sequencial_nota_entrada);
CREATE SEQUENCE korva_mat.sq_nota_entrada_divergencia;
