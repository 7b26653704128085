-- The users who may use an occurrence kind; a kind without rows is open to all.
CREATE TABLE korva_fin.ocorrencia_pagar_usuario (
    codigo_ocorrencia  numeric NOT NULL,
    usuario            varchar(60) NOT NULL
);
