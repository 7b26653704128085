-- Species of titles each database user may work with (user name in upper case).
CREATE TABLE korva_fin.especie_titulo_usuario (
    id_especie_titulo  numeric NOT NULL REFERENCES korva_fin.especie_titulo (sequencial_especie_titulo),
    usuario            varchar(60) NOT NULL,
    PRIMARY KEY (id_especie_titulo, usuario)
);
