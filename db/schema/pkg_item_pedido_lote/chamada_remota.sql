-- A call of one of the package's routines made from another database through
-- its foreign server: inserting a row runs the routine here (trigger
-- chamada_remota_executa) and keeps nothing.
CREATE TABLE pkg_item_pedido_lote.chamada_remota (
    rotina     varchar(40) NOT NULL,
    argumento  numeric
);
