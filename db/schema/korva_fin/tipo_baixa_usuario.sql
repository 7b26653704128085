-- Users allowed to a kind of settlement; a kind without rows is open to all.
CREATE TABLE korva_fin.tipo_baixa_usuario (
    codigo_tipo_baixa  numeric NOT NULL,
    usuario            varchar(60) NOT NULL,
    PRIMARY KEY (codigo_tipo_baixa, usuario)
);
