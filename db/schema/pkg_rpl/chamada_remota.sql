-- The replication mode switched from another database through its foreign
-- server: inserting a row sets this session's mode (trigger
-- chamada_remota_executa) and keeps nothing.
CREATE TABLE pkg_rpl.chamada_remota (
    modo  numeric NOT NULL
);
