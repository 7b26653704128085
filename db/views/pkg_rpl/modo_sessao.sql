-- The session's replication mode, readable from another database through its
-- foreign server (the foreign server's session is the one read).
CREATE OR REPLACE VIEW pkg_rpl.modo_sessao AS
    SELECT pkg_rpl.replication_mode() AS modo;
GRANT SELECT ON pkg_rpl.modo_sessao TO korva_user;
