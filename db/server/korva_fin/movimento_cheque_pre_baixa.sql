-- A cheque's settlement follows its movements (and its kind 'T' write-offs,
-- see recalcula_baixa_cheque_pre). The program never writes them.
CREATE OR REPLACE FUNCTION korva_fin.movimento_cheque_pre_baixa()
RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_cheque numeric;
BEGIN
    FOREACH v_cheque IN ARRAY
        CASE TG_OP WHEN 'INSERT' THEN ARRAY[NEW.sequencial_cheque_pre]
                   WHEN 'DELETE' THEN ARRAY[OLD.sequencial_cheque_pre]
                   ELSE ARRAY[OLD.sequencial_cheque_pre, NEW.sequencial_cheque_pre] END
    LOOP
        PERFORM korva_fin.recalcula_baixa_cheque_pre(v_cheque);
    END LOOP;
    RETURN NULL;
END
$$;

CREATE OR REPLACE TRIGGER movimento_cheque_pre_baixa
    AFTER INSERT OR UPDATE OR DELETE ON korva_fin.movimento_cheque_pre
    FOR EACH ROW EXECUTE FUNCTION korva_fin.movimento_cheque_pre_baixa();
